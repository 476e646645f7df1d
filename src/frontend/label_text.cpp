#include "frontend/label_text.h"

#include <algorithm>
#include <cmath>

#include "core/player_settings.h"
#include "engine/ui.h"

namespace frontend {

LabelText PlaceLabelText(const engine::Label& label, float pixelScale, const SDL_Rect& bounds, const Fitter& fit) {
    // The player's text size; the fit below keeps larger text inside its box.
    const float scale = pixelScale * static_cast<float>(PlayerSettings::TextSizePercent()) / 100;
    int size = static_cast<int>(std::lround(label.fontSize * scale));
    if (size < 4) return {};
    // Break onto two lines, or shrink, to fit the rectangle rather than spill over the neighbours.
    const TextFit& fitted = fit(label.text, size, label.bold, bounds);
    if (fitted.scale < 0.98f) size = std::max(4, static_cast<int>(static_cast<float>(size) * fitted.scale));
    return {fitted.text, size};
}

float TextCentreX(const engine::Label& label, const SDL_Rect& bounds, float boxCentreX, float width) {
    if (label.align == engine::TextAlign::Left) return static_cast<float>(bounds.x) + width / 2;
    if (label.align == engine::TextAlign::Right) return static_cast<float>(bounds.x + bounds.w) - width / 2;
    return boxCentreX;
}

}  // namespace frontend
