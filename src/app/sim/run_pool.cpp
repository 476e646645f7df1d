/*
 * Starts each run as a child process and collects the exit codes. RunAll fills the free slots
 * through Start, blocks until a child ends, stores its result in the run it belongs to and goes
 * round again. A map from process id to index in `runs` ties the two halves together.
 */
#include "app/sim/run_pool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <stdexcept>
#include <system_error>

extern char** environ;

namespace {

pid_t Start(const std::filesystem::path& program, const ChildRun& run) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, run.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, run.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // argv holds bare pointers into `name` and `arguments`, so both copies must outlive the spawn;
    // the list has to end in a null.
    std::vector<char*> argv;
    std::string name = program.string();
    argv.push_back(name.data());
    std::vector<std::string> arguments = run.arguments;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns the error number itself.
    const int error = posix_spawn(&pid, name.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start " + name);
    return pid;
}

}  // namespace

void RunAll(const std::filesystem::path& program, std::vector<ChildRun>& runs, unsigned jobs,
            const std::function<void(std::size_t, std::size_t)>& progress) {
    // With zero jobs nothing would start and the wait below would find no child.
    jobs = std::max(1u, jobs);
    std::map<pid_t, std::size_t> running;
    std::size_t next = 0;
    std::size_t finished = 0;
    while (finished < runs.size()) {
        while (running.size() < jobs && next < runs.size()) {
            running[Start(program, runs[next])] = next;
            ++next;
            if (progress) progress(finished, running.size());
        }
        int status = 0;
        const pid_t pid = ::waitpid(-1, &status, 0);
        if (pid < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "waiting for the runs");
        }
        const auto found = running.find(pid);
        if (found == running.end()) continue;  // not one of ours
        // A run killed by signal 9 gets 137, an ordinary exit keeps its own code.
        runs[found->second].exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        running.erase(found);
        ++finished;
        if (progress) progress(finished, running.size());
    }
}
