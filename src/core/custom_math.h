#pragma once
// Exact arithmetic on plain decimal digit strings (most significant digit first).
// Arguments must be digit strings; anything else throws std::invalid_argument naming
// the text. Leading zeros are accepted and read as the number they spell; results
// carry none.
#include <cstdint>
#include <string>

class CustomMath {
  public:
    static std::string addition(const std::string& strNumber1, const std::string& strNumber2);
    // The absolute difference, whatever the order of the arguments.
    static std::string subtraction(const std::string& strNumber1, const std::string& strNumber2);
    // "0" when either argument is the empty text.
    static std::string multiplication(const std::string& strNumber1, const std::string& strNumber2);
    // Integer quotient, fraction dropped. A divisor below 1 throws std::invalid_argument.
    static std::string division(const std::string& number, std::int64_t divisor);
    // number − division(number, divisor) × divisor.
    static std::string modulus(const std::string& number, std::int64_t divisor);
    static bool isSmaller(const std::string& strNumber1, const std::string& strNumber2);
    static std::string Reverse(const std::string& s);
};
