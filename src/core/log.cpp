/*
 * Tests the logging switch inside each call, so callers can log unconditionally.
 */
#include "core/log.h"

#include "engine/log.h"

void Log::L(std::string_view message) {
    if (LOGGING_ENABLED) engine::Debug::Log(message);
}

void Log::E(std::string_view message) {
    if (LOGGING_ENABLED) engine::Debug::LogError(message);
}
