#pragma once
// The binary's modes: the window, the headless runner and the data check.
#include <iosfwd>

#include "app/command_line.h"

// The exit code of a run whose game could not start (a damaged or unwritable data folder).
constexpr int kExitStartFailed = 3;

int RunCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err);
