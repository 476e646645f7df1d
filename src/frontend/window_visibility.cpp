/*
 * Tracks whether one window can be seen, starting from its flags and then following its events
 * through an SDL event watch; the flags are atomic because SDL may call the watch from another
 * thread.
 */
#include "frontend/window_visibility.h"

namespace frontend {

WindowVisibility::WindowVisibility(SDL_Window* window)
    : id_(SDL_GetWindowID(window)),
      seen_((SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0) {
    SDL_AddEventWatch(&WindowVisibility::Watch, this);
}

// Without this SDL would go on calling Watch with a destroyed object.
WindowVisibility::~WindowVisibility() { SDL_DelEventWatch(&WindowVisibility::Watch, this); }

int WindowVisibility::Watch(void* self, SDL_Event* event) {
    auto& me = *static_cast<WindowVisibility*>(self);
    if (event->type != SDL_WINDOWEVENT || event->window.windowID != me.id_) return 1;
    switch (event->window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: me.seen_ = false; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            // Only a change from unseen to seen counts, so MAXIMIZED on a visible window asks for
            // nothing.
            if (!me.seen_.exchange(true)) me.shownAgain_ = true;
            break;
        default: break;
    }
    return 1;
}

}  // namespace frontend
