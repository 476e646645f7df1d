#pragma once
// Legacy rows the services cannot read as they need them. The message names the table, the
// row and the text; nothing has been written when it is thrown.
#include <stdexcept>

class LegacyDataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
