#pragma once
// Drawing primitives in output pixels, recorded into the frame's draw list and painted
// over an SDL renderer, the whole frame or any part of it. Rounded rectangles and ellipses
// are anti-aliased white masks cached by size and tinted when painted, which keeps the
// software renderer fast.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/math.h"
#include "frontend/affine.h"
#include "frontend/draw_list.h"
#include "frontend/sdl_handles.h"

namespace frontend {

class Canvas {
  public:
    explicit Canvas(SDL_Renderer* renderer);

    SDL_Renderer* Renderer() const { return renderer_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Starts recording a frame of the renderer's current output size.
    void BeginFrame(engine::Color background);

    // A shape centred on `center`, w x h pixels, turned clockwise by `angle` degrees.
    void Fill(Mask mask, Point center, float w, float h, float angle, float radius, engine::Color color);
    void Polygon(const std::vector<Point>& convex, engine::Color color);
    // A texture at its own size; textureId tells its content apart from any other's.
    void Texture(SDL_Texture* texture, std::uint64_t textureId, Point center, float w, float h, engine::Color color);

    // Clipping, nested: each push intersects with the current clip.
    void PushClip(SDL_Rect rect);
    void PopClip();
    bool Visible(const SDL_Rect& bounds) const;  // touches the current clip

    // The frame recorded since BeginFrame.
    const DrawList& List() const { return list_; }
    // Paints the recorded frame inside region only, over the background.
    void Paint(const SDL_Rect& region);

    std::size_t CachedMasks() const { return masks_.size(); }

  private:
    SDL_Rect CurrentClip() const;
    // Baked in its colour and alpha: a copy that needs no modulation takes a blitter many
    // times faster.
    SDL_Texture* MaskTexture(const MaskKey& key, SDL_Color tint);
    SDL_Texture* SolidTile(SDL_Color c);  // opaque, of that colour
    void PaintOp(const DrawOp& op);
    void PaintRect(const SDL_Rect& rect, SDL_Color c);

    SDL_Renderer* renderer_;
    int width_ = 0, height_ = 0;
    DrawList list_;
    std::vector<SDL_Rect> clips_;
    struct CachedMask {
        TexturePtr texture;
        std::uint64_t lastUsed = 0;  // frame
    };
    std::map<std::tuple<int, int, int, int, Uint32>, CachedMask> masks_;  // shape, size, radius, colour
    std::uint64_t frame_ = 0;
    std::map<int, TexturePtr> solids_;  // by colour
    std::vector<int> fanIndices_;
};

SDL_Color ToSdl(engine::Color c);
engine::Color Multiply(engine::Color a, engine::Color b);
engine::Color Shade(engine::Color c, float factor);  // darker below 1, lighter above
engine::Color WithAlpha(engine::Color c, float alpha);
engine::Color Mix(engine::Color a, engine::Color b, float t);

}  // namespace frontend
