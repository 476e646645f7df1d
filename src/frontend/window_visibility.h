#pragma once
// Whether anyone can see the window: minimised or hidden, nothing it draws is seen. Told
// by the window's events as SDL queues them, whoever reads the queue.
#include <SDL.h>

#include <atomic>

namespace frontend {

class WindowVisibility {
  public:
    explicit WindowVisibility(SDL_Window* window);
    ~WindowVisibility();
    WindowVisibility(const WindowVisibility&) = delete;
    WindowVisibility& operator=(const WindowVisibility&) = delete;

    bool Seen() const { return seen_; }
    // Whether it was shown again since the last call: what it showed before is gone.
    bool TakeShownAgain() { return shownAgain_.exchange(false); }

  private:
    static int Watch(void* self, SDL_Event* event);

    Uint32 id_;
    std::atomic<bool> seen_, shownAgain_{false};
};

}  // namespace frontend
