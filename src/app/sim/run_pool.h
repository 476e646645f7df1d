#pragma once
// Runs of the binary as processes of their own, a few at a time: a run that crashes or
// hangs its machine takes no other run with it, and a batch system can start the same
// command lines elsewhere.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct ChildRun {
    std::vector<std::string> arguments;  // after the program
    std::filesystem::path output;        // its standard output
    std::filesystem::path log;           // its standard error
    int exitCode = -1;                   // after the pool: the exit code, 128 + the signal, or -1 if never started
};

// Starts `program` once per run, at most `jobs` at a time, and waits for all of them.
// `progress` hears (finished, running) after every start and every end.
void RunAll(const std::filesystem::path& program, std::vector<ChildRun>& runs, unsigned jobs,
            const std::function<void(std::size_t finished, std::size_t running)>& progress);
