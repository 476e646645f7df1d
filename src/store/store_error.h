#pragma once
// A failure of the store. The message names the table (or file) and the operation, so a
// fault in the field can be traced to its row or file without a debugger.
#include <stdexcept>
#include <string>

class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;

    // "<table>: <operation>: <detail>"; `code` is SQLite's result code when SQLite failed,
    // `systemError` the errno of the file operation under it.
    static StoreError For(const std::string& table, const std::string& operation, const std::string& detail,
                          int code = 0, int systemError = 0) {
        StoreError error(table + ": " + operation + ": " + detail);
        error.code_ = code;
        error.systemError_ = systemError;
        return error;
    }
    int Code() const { return code_; }
    int SystemError() const { return systemError_; }

  private:
    int code_ = 0;
    int systemError_ = 0;
};
