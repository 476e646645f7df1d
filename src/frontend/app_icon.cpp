/*
 * Draws the sky and the creature into a picture in memory, then rounds its corners by rewriting
 * the alpha channel. The painters only record into the canvas and Paint puts the result on the
 * surface, so the corners are cut last; painting after the cut would go over them.
 */
#include "frontend/app_icon.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/node.h"
#include "frontend/art.h"
#include "frontend/canvas.h"
#include "frontend/painter.h"
#include "frontend/palette.h"

namespace frontend {

namespace {

constexpr float kCornerFraction = 0.2f;

// Unit square, y up, onto a picture of size pixels; a margin keeps the art off the rim.
Placement Inset(int size, float u0, float v0, float u1, float v1) {
    const auto s = static_cast<float>(size);
    // The negative y scale turns y up into y down. With size 100 and the box 0.06, 0.04 to 0.98,
    // 0.96 the scale is 92 and the offset (6, 96), so v = 0 lands at 96 and v = 1 at 4.
    return {Affine{s * (u1 - u0), 0, 0, -s * (v1 - v0), s * u0, s * (1 - v0)}, {0, 0, 1, 1}};
}

// How much of a pixel lies inside the rounded square, sampled 4 x 4.
float Coverage(int x, int y, int size) {
    const float r = kCornerFraction * static_cast<float>(size), half = static_cast<float>(size) / 2;
    int inside = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
            const float px = std::fabs(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4 - half);
            const float py = std::fabs(static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4 - half);
            // Distances are folded about the centre, so all four corners are one case, and the
            // clamp to 0 keeps the straight edges inside. At size 100, r is 20: every sample of
            // pixel (0, 0) is over 19 out on both axes, beyond the radius, giving 0, while pixel
            // (50, 0) gives 1.
            const float dx = std::max(0.0f, px - (half - r)), dy = std::max(0.0f, py - (half - r));
            if (dx * dx + dy * dy <= r * r) ++inside;
        }
    return static_cast<float>(inside) / 16;
}

void CutCorners(SDL_Surface* picture) {
    const int size = picture->w;
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < size; ++x) {
            const auto alpha = static_cast<Uint32>(std::lround(255 * Coverage(x, y, size)));
            // Alpha is replaced, not multiplied; it sits in the top byte because the surface is
            // ARGB8888.
            row[x] = (row[x] & 0x00FFFFFFu) | (alpha << 24);
        }
    }
}

}  // namespace

SurfacePtr RenderAppIcon(int size) {
    if (size < 8) throw std::invalid_argument("icon size must be at least 8 pixels");
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!picture) throw std::runtime_error(std::string("icon surface: ") + SDL_GetError());
    {
        // The canvas is declared after the renderer and so is destroyed first; both are gone
        // before the pixels are edited directly.
        RendererPtr renderer(SDL_CreateSoftwareRenderer(picture.get()));
        if (!renderer) throw std::runtime_error(std::string("icon renderer: ") + SDL_GetError());
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
        Canvas canvas(renderer.get());
        canvas.BeginFrame(palette::Sky);
        const engine::Node node("Icon");
        const engine::Color white{1, 1, 1, 1};
        const Painter sky(canvas, Inset(size, 0, 0, 1, 1), white, 0);
        DrawPicture(sky, {node, "sky", white, 0, nullptr});
        const Painter creature(canvas, Inset(size, 0.06f, 0.04f, 0.98f, 0.96f), white, 0);
        DrawPicture(creature, {node, "dragon", white, 0, nullptr});
        canvas.Paint({0, 0, size, size});
        SDL_RenderPresent(renderer.get());
    }
    CutCorners(picture.get());
    return picture;
}

}  // namespace frontend
