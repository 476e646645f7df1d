#pragma once
// One open window's frames, one call at a time: the desktop's loop calls it until the
// window closes, a browser page calls it from its animation frames.
#include <SDL.h>

#include <chrono>

#include "frontend/canvas.h"
#include "frontend/frame_steps.h"
#include "frontend/frontend.h"
#include "frontend/player_pointer.h"
#include "frontend/scene_renderer.h"
#include "frontend/sound_player.h"
#include "frontend/text_cache.h"
#include "frontend/window_input.h"
#include "frontend/window_setup.h"
#include "frontend/window_visibility.h"

namespace frontend {

inline constexpr double kFramesPerSecond = 60;

class WindowFrames {
  public:
    // `text` draws the labels, with its font ready. `soundInBackground`: open the sound
    // device on a thread of its own at once; otherwise at the player's first press, where
    // the page has no threads and may play sound only after a tap.
    WindowFrames(engine::World& world, const GameWindow& opened, const WindowOptions& options, TextCache& text,
                 bool soundInBackground);
    // Quits the world if it has not quit, and lets go of what the game was given.
    ~WindowFrames();
    WindowFrames(const WindowFrames&) = delete;
    WindowFrames& operator=(const WindowFrames&) = delete;

    // Events, the game steps due since the last call (the last drawn), presenting; false
    // once the window has closed, the world asked to quit, a quit signal came or the frame
    // limit is reached.
    bool Frame();
    // Minimised or hidden, the game plays on and nothing is drawn or presented.
    bool Seen() const { return visibility_.Seen(); }
    // Sleeps until an event comes or the next game step is due: the wait of an unseen window.
    void WaitForNextStep() const;
    const WindowStats& Stats() const { return stats_; }
    const PlayerPointer& Pointer() const { return pointer_; }

  private:
    engine::World& world_;
    const WindowOptions& options_;
    SDL_Renderer* renderer_;
    Canvas canvas_;
    SceneRenderer scene_;
    PlayerPointer pointer_;
    SoundPlayer sound_;
    WindowInput input_;
    WindowVisibility visibility_;
    FrameSteps steps_;
    WindowStats stats_;
    bool drawStep_ = true;
    std::chrono::steady_clock::time_point last_;
};

}  // namespace frontend
