#pragma once
// How a label's text is drawn in its box: at its font size times the player's text size,
// broken onto two lines or shrunk as far as its box needs, aligned as the label says. The
// renderer draws by it and the automation measures by it, so both see the same letters.
#include <SDL.h>

#include <functional>
#include <string>

#include "frontend/text_fit.h"

namespace engine {
class Label;
}

namespace frontend {

struct LabelText {
    std::string text;  // with the line break the fit chose
    int size = 0;      // pixel size; 0 when too small to draw
};

// `pixelScale`: output pixels per layout unit; `fit` works out the fit (the renderer keeps
// the fits it worked out).
using Fitter = std::function<const TextFit&(const std::string& text, int size, bool bold, const SDL_Rect& box)>;
LabelText PlaceLabelText(const engine::Label& label, float pixelScale, const SDL_Rect& bounds, const Fitter& fit);

// The centre of text `width` wide in `bounds`, as the label aligns it.
float TextCentreX(const engine::Label& label, const SDL_Rect& bounds, float boxCentreX, float width);

}  // namespace frontend
