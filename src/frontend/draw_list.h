#pragma once
// One frame's drawing as a list of primitive operations in output pixels. Kept from one
// frame to the next, it tells which parts of the picture changed, and it can paint any part
// of the frame again on its own.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace frontend {

enum class Mask { RoundRect, Ellipse };

struct MaskKey {
    Mask shape = Mask::RoundRect;
    int width = 0, height = 0, radius = 0;
};

struct DrawOp {
    enum class Kind : std::uint8_t { Rect, Mask, Texture, Geometry };
    Kind kind = Kind::Rect;
    SDL_Rect clip{};    // where it may paint
    SDL_Rect bounds{};  // the pixels it may change, inside the clip
    SDL_Color color{};
    SDL_Rect dst{};                        // Rect and Mask: the target rectangle
    SDL_Rect src{};                        // Mask: the part of the mask copied
    MaskKey mask{};                        // Mask
    SDL_FRect textureDst{};                // Texture
    SDL_Texture* texture = nullptr;        // Texture; valid while the frame is painted
    std::uint64_t textureId = 0;           // Texture: never reused for other content
    int firstVertex = 0, vertexCount = 0;  // Geometry: a convex fan in the list's vertices
    std::uint64_t fingerprint = 0;         // of everything above that decides the pixels
};

class DrawList {
  public:
    void Reset(int width, int height, SDL_Color background);

    void AddRect(const SDL_Rect& clip, const SDL_Rect& dst, SDL_Color color);
    void AddMask(const SDL_Rect& clip, const MaskKey& mask, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color color);
    void AddTexture(const SDL_Rect& clip, SDL_Texture* texture, std::uint64_t textureId, const SDL_FRect& dst,
                    SDL_Color color);
    void AddGeometry(const SDL_Rect& clip, const std::vector<SDL_Vertex>& convexFan);

    int Width() const { return width_; }
    int Height() const { return height_; }
    SDL_Color Background() const { return background_; }
    const std::vector<DrawOp>& Ops() const { return ops_; }
    const std::vector<SDL_Vertex>& Vertices() const { return vertices_; }
    // Whether every pixel of the op is painted over later by an opaque rectangle, so that
    // painting it would change nothing.
    bool Hidden(std::size_t op) const;

  private:
    void Add(DrawOp op, const SDL_Rect& extent);
    void FindHidden() const;

    int width_ = 0, height_ = 0;
    SDL_Color background_{};
    std::vector<DrawOp> ops_;
    std::vector<SDL_Vertex> vertices_;
    mutable std::vector<bool> hidden_;  // found on first asking, for the ops of this frame
    mutable bool hiddenFound_ = false;
};

}  // namespace frontend
