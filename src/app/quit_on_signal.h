#pragma once
// A headless game and the quit signals (engine/quit_signal.h): its input ends when one is
// caught, and the game then quits as the command quit does.
#include <array>
#include <iosfwd>
#include <streambuf>

class GameHost;

// A file descriptor (standard input) as a stream that ends at its end or as soon as a quit
// signal is caught, even while it waits for the next line.
class InterruptibleInput final : public std::streambuf {
  public:
    explicit InterruptibleInput(int descriptor) : descriptor_(descriptor) {}

  protected:
    int_type underflow() override;

  private:
    int descriptor_;
    std::array<char, 4096> buffer_{};
};

// When a quit signal was caught: quits a running game (its quit save, backup and closing
// checkpoint), says so on `err` and returns true.
bool QuitOnSignal(GameHost& game, std::ostream& err);
