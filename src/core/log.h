#pragma once
// The game's diagnostic lines. They reach the engine log only while the switch is on,
// which a release build never does.
#include <fmt/format.h>

#include <string_view>
#include <utility>

class Log {
  public:
    static inline bool LOGGING_ENABLED = false;

    static void L(std::string_view message);
    static void E(std::string_view message);

    // Positional placeholders ("{0}", "{1}") or plain "{}".
    template <class... Args>
    static void F(std::string_view format, Args&&... arguments) {
        if (!LOGGING_ENABLED) return;
        L(fmt::vformat(format, fmt::make_format_args(arguments...)));
    }
};
