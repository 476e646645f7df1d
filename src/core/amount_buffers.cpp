#include "core/amount_buffers.h"

#include <vector>

namespace amount_buffers {

namespace {

// A value's buffer for up to the cut-off's 100 digits and a little beyond; a buffer of
// fewer characters is kept too, grown once when a longer value needs it.
constexpr std::size_t kRoom = 127;
constexpr std::size_t kKept = 64;  // more amounts than the game drops between two it makes

thread_local bool t_gone = false;  // the thread's buffers are freed: amounts dropped later free their own

class Buffers {
  public:
    Buffers() { kept_.reserve(kKept); }
    Buffers(const Buffers&) = delete;
    Buffers& operator=(const Buffers&) = delete;
    ~Buffers() { t_gone = true; }

    std::string Take(std::size_t n) {
        if (kept_.empty()) {
            std::string s;
            s.reserve(n > kRoom ? n : kRoom);
            return s;
        }
        std::string s = std::move(kept_.back());
        kept_.pop_back();
        return s;
    }
    void Give(std::string& s) noexcept {
        if (kept_.size() < kKept) {
            s.clear();
            kept_.push_back(std::move(s));  // within the reserved room: no allocation
        }
        s.clear();
    }

  private:
    std::vector<std::string> kept_;
};

thread_local Buffers t_buffers;

}  // namespace

std::string Text(const char* p, std::size_t n) {
    if (n <= kInPlace || t_gone) return std::string(p, n);
    std::string s = t_buffers.Take(n);
    s.assign(p, n);
    return s;
}

void KeepLong(std::string& s) noexcept {
    if (!t_gone) t_buffers.Give(s);
}

}  // namespace amount_buffers
