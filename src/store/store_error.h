#pragma once
// A failure of the store. The message names the table (or file) and the operation, so a
// fault in the field can be traced to its row or file without a debugger.
#include <stdexcept>
#include <string>

class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;

    // "<table>: <operation>: <detail>"
    static StoreError For(const std::string& table, const std::string& operation, const std::string& detail) {
        return StoreError(table + ": " + operation + ": " + detail);
    }
};
