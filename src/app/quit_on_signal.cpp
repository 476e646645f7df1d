/*
 * Lets a quit signal end a headless game in good order. The input stream waits on its descriptor
 * and the signal's wake descriptor together and reports end of file once a signal is caught;
 * QuitOnSignal then quits the game.
 */
#include "app/quit_on_signal.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>

#include "app/game_host.h"
#include "engine/quit_signal.h"

InterruptibleInput::int_type InterruptibleInput::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    for (;;) {
        if (engine::quit_signal::Received() != 0) return traits_type::eof();
        // A negative descriptor (no wake pipe) is left out by poll.
        pollfd waits[2] = {{descriptor_, POLLIN, 0}, {engine::quit_signal::WakeDescriptor(), POLLIN, 0}};
        if (::poll(waits, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return traits_type::eof();
        }
        // Checked again after the wait, so a signal wins over input that arrived with it.
        if (engine::quit_signal::Received() != 0) return traits_type::eof();
        if (waits[0].revents == 0) continue;
        const ssize_t got = ::read(descriptor_, buffer_.data(), buffer_.size());
        // An interrupted or empty read goes back to waiting; it is not the end of input.
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) return traits_type::eof();
        setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
        return traits_type::to_int_type(*gptr());
    }
}

bool QuitOnSignal(GameHost& game, std::ostream& err) {
    const int signal = engine::quit_signal::Received();
    if (signal == 0) return false;
    // Asked before Quit, because the message needs the state from before it.
    const bool running = game.Running();
    if (running) game.Quit();
    err << "dragonshaft: " << engine::quit_signal::Name(signal) << ": "
        << (running ? "the game quit with its quit save" : "the game had ended") << '\n';
    return true;
}
