#pragma once
// Drawing primitives in output pixels over an SDL renderer. Rounded rectangles and
// ellipses are anti-aliased white masks cached by size and tinted when drawn, which keeps
// the software renderer fast.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/math.h"
#include "frontend/affine.h"
#include "frontend/sdl_handles.h"

namespace frontend {

enum class Mask { RoundRect, Ellipse };

class Canvas {
  public:
    explicit Canvas(SDL_Renderer* renderer);

    SDL_Renderer* Renderer() const { return renderer_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void BeginFrame(engine::Color background);

    // A shape centred on `center`, w x h pixels, turned clockwise by `angle` degrees.
    void Fill(Mask mask, Point center, float w, float h, float angle, float radius, engine::Color color);
    void Polygon(const std::vector<Point>& convex, engine::Color color);
    void Texture(SDL_Texture* texture, Point center, float w, float h, float angle, engine::Color color);

    // Clipping, nested: each push intersects with the current clip.
    void PushClip(SDL_Rect rect);
    void PopClip();
    bool Visible(const SDL_Rect& bounds) const;  // touches the current clip

    std::size_t CachedMasks() const { return masks_.size(); }

  private:
    SDL_Texture* MaskTexture(Mask mask, int w, int h, int radius);
    SDL_Texture* SolidTexture(int w, int h, SDL_Color c);
    void FillPlain(const SDL_Rect& rect, SDL_Color c);
    void ApplyClip();

    SDL_Renderer* renderer_;
    int width_ = 0, height_ = 0;
    std::map<std::tuple<int, int, int, int>, TexturePtr> masks_;
    std::map<std::tuple<int, int, int>, TexturePtr> solids_;
    std::vector<SDL_Rect> clips_;
};

SDL_Color ToSdl(engine::Color c);
engine::Color Multiply(engine::Color a, engine::Color b);
engine::Color Shade(engine::Color c, float factor);  // darker below 1, lighter above
engine::Color WithAlpha(engine::Color c, float alpha);
engine::Color Mix(engine::Color a, engine::Color b, float t);

}  // namespace frontend
