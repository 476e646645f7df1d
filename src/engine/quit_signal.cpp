/*
 * Records a quit signal in a flag and writes a byte to a pipe, so a loop can check the flag while
 * a polling reader wakes.
 */
#include "engine/quit_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

namespace engine::quit_signal {
namespace {

volatile std::sig_atomic_t caught = 0;
int wakeRead = -1;
int wakeWrite = -1;

// Only what is async-signal-safe: a flag and a write to a non-blocking pipe.
extern "C" void OnQuitSignal(int signal) {
    // write may change errno, which the interrupted code might be about to read.
    const int saved = errno;
    caught = signal;
    if (wakeWrite >= 0) {
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write(wakeWrite, &byte, 1);
    }
    errno = saved;
}

}  // namespace

void Catch() {
    // Repeated calls keep the first pipe, so a descriptor already being polled stays valid. It
    // exists before the handlers do.
    if (wakeRead < 0) {
        int ends[2];
        if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) == 0) {
            wakeRead = ends[0];
            wakeWrite = ends[1];
        }
    }
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

int Received() { return caught; }

int WakeDescriptor() { return wakeRead; }

const char* Name(int signal) {
    switch (signal) {
        case SIGTERM: return "SIGTERM";
        case SIGINT: return "SIGINT";
        case SIGHUP: return "SIGHUP";
        default: return "a signal";
    }
}

}  // namespace engine::quit_signal
