#pragma once
// The binary's modes: the window, the headless runner and the data check.
#include <iosfwd>

#include "app/command_line.h"

int RunCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err);
