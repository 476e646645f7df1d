/*
 * Parses the command line and runs its command; when parsing yields none, its exit code is
 * returned.
 */
#include <iostream>

#include "app/command_line.h"
#include "app/run_modes.h"

int main(int argc, char** argv) {
    const ParsedCommandLine parsed = ParseCommandLine(argc, argv, std::cout, std::cerr);
    if (!parsed.commandLine) return parsed.exitCode;
    return RunCommand(*parsed.commandLine, std::cout, std::cerr);
}
