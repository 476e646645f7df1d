/*
 * Checks that verbose lines reach the installed sink only while verbose is on, and that a capture
 * gets them regardless.
 */
#include "engine/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DebugLog, VerboseLinesReachTheSinkOnlyWhileVerboseIsOn) {
    std::vector<std::string> lines;
    engine::Debug::SetSink([&](std::string_view line) { lines.emplace_back(line); });
    engine::Debug::SetVerbose(false);
    engine::Debug::Log("info");
    engine::Debug::LogVerbose("every delivery");
    engine::Debug::SetVerbose(true);
    engine::Debug::LogVerbose("now shown");
    engine::Debug::SetVerbose(false);
    {
        engine::LogCapture capture;  // a test sees every level
        engine::Debug::LogVerbose("captured");
        EXPECT_TRUE(capture.Contains("captured"));
    }
    engine::Debug::LogVerbose("dropped again");
    // The sink refers to the local vector, so it is removed before that goes.
    engine::Debug::SetSink(nullptr);
    // "captured" is missing because the capture took it in place of the sink.
    EXPECT_EQ(lines, (std::vector<std::string>{"info", "now shown"}));
}

}  // namespace
