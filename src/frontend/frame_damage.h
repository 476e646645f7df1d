#pragma once
// Which parts of the output must be painted again, from two frames' draw lists. The output
// is cut into tiles; a tile's fingerprint is the ordered run of operations that touch it, so
// whatever moved, changed colour, came, went or changed order marks the tiles it covers now
// and the tiles it covered before, and an untouched tile keeps last frame's pixels.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "frontend/draw_list.h"

namespace frontend {

class FrameDamage {
  public:
    static constexpr int kTile = 32;  // pixels
    // Above this share of changed tiles one full paint is cheaper than many pieces.
    static constexpr double kWholeShare = 0.5;

    // The regions to paint for this frame, after which the list is the frame on screen:
    // the whole output on the first frame, after a resize, after Forget, or when most of it
    // changed; nothing when nothing did.
    std::vector<SDL_Rect> Update(const DrawList& list);
    // The painted pixels were lost (a new target): the next frame is painted whole.
    void Forget() { tiles_.clear(); }

  private:
    std::vector<SDL_Rect> ChangedRegions(const std::vector<std::uint8_t>& changed) const;

    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    std::vector<std::uint64_t> tiles_;
};

}  // namespace frontend
