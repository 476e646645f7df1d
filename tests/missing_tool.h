#pragma once
// A test that needs what this machine may lack (strace, mount namespaces) skips on a
// developer's machine but fails under CI=true, so CI never passes without having run it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace testtools {
inline bool InCi() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string_view(ci) == "true";
}
}  // namespace testtools

// Ends the test (or its SetUp) when `available` is false: a failure under CI=true, else a skip.
#define DS_REQUIRE_TOOL(available, why)                                              \
    do {                                                                             \
        if (!(available)) {                                                          \
            if (::testtools::InCi()) FAIL() << why << " (under CI=true this fails)"; \
            GTEST_SKIP() << why;                                                     \
        }                                                                            \
    } while (false)
