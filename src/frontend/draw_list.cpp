/*
 * Collects a frame's drawing operations, each with the pixels it can touch and a hash of what
 * decides its look. The Add functions fill in an operation and hand it to Add, which drops it when
 * it falls outside its clip. Polygon vertices share one array that operations refer to by index.
 * Hidden works out coverage for the whole list on first use and keeps it until Reset, so recording
 * must be finished before it is asked.
 */
#include "frontend/draw_list.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace frontend {

namespace {

// Depends on the order of the values, so the same numbers in other fields give another hash.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 33);
}
std::uint64_t Mix(std::uint64_t h, const SDL_Rect& r) {
    // Going through 32 bits first stops a negative coordinate from spreading its sign over the
    // other half of the word.
    return Mix(Mix(h, (std::uint64_t(std::uint32_t(r.x)) << 32) | std::uint32_t(r.y)),
               (std::uint64_t(std::uint32_t(r.w)) << 32) | std::uint32_t(r.h));
}
std::uint64_t Mix(std::uint64_t h, SDL_Color c) {
    return Mix(h, (std::uint64_t{c.r} << 24) | (std::uint64_t{c.g} << 16) | (std::uint64_t{c.b} << 8) | c.a);
}
std::uint64_t Mix(std::uint64_t h, float a, float b) {
    // Takes the exact bits, so even the smallest movement changes the hash.
    return Mix(h, (std::uint64_t(std::bit_cast<std::uint32_t>(a)) << 32) | std::bit_cast<std::uint32_t>(b));
}

// The pixels a shape spanning [x0, x1) x [y0, y1) can reach, with a pixel to spare for
// the renderer's rounding.
SDL_Rect Around(float x0, float y0, float x1, float y1) {
    // From 10.2 to 20.5 this gives left 9 and right edge 22, a width of 13.
    const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
    return {left, top, static_cast<int>(std::ceil(x1)) + 1 - left, static_cast<int>(std::ceil(y1)) + 1 - top};
}

}  // namespace

void DrawList::Reset(int width, int height, SDL_Color background) {
    width_ = width, height_ = height, background_ = background;
    ops_.clear();
    vertices_.clear();
    // The stored answers belong to the operations just cleared.
    hiddenFound_ = false;
}

bool DrawList::Hidden(std::size_t op) const {
    if (!hiddenFound_) FindHidden();
    return hidden_[op];
}

// From the last op back, against the largest opaque rectangles met so far: a few large ones
// (backdrops, floors, panels) do nearly all the covering.
void DrawList::FindHidden() const {
    constexpr std::size_t kCovers = 12;
    hidden_.assign(ops_.size(), false);
    std::vector<SDL_Rect> covers;
    auto area = [](const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; };
    // Going backwards, covers holds only rectangles painted after operation i.
    for (std::size_t i = ops_.size(); i-- > 0;) {
        const DrawOp& op = ops_[i];
        const SDL_Rect& b = op.bounds;
        // One cover must contain the bounds entirely. An operation hidden by several together is
        // reported as visible, which costs time but leaves the picture right.
        hidden_[i] = std::any_of(covers.begin(), covers.end(), [&b](const SDL_Rect& c) {
            return b.x >= c.x && b.y >= c.y && b.x + b.w <= c.x + c.w && b.y + b.h <= c.y + c.h;
        });
        // Translucent rectangles let things show through, and masks, textures and polygons may not
        // fill their bounds, so none of them can cover.
        if (hidden_[i] || op.kind != DrawOp::Kind::Rect || op.color.a != 255) continue;
        if (covers.size() < kCovers) {
            // The bounds, not dst: a clipped rectangle covers no more than it paints.
            covers.push_back(b);
        } else {
            auto smallest = std::min_element(covers.begin(), covers.end(),
                                             [&](const SDL_Rect& x, const SDL_Rect& y) { return area(x) < area(y); });
            // When full, a larger rectangle replaces the smallest; forgetting a cover can only
            // miss a hidden operation.
            if (area(*smallest) < area(b)) *smallest = b;
        }
    }
    hiddenFound_ = true;
}

void DrawList::Add(DrawOp op, const SDL_Rect& extent) {
    // Nothing inside the clip means nothing to record. Callers see this as an unchanged operation
    // count.
    if (!SDL_IntersectRect(&op.clip, &extent, &op.bounds)) return;
    std::uint64_t h = Mix(Mix(static_cast<std::uint64_t>(op.kind), op.clip), op.color);
    switch (op.kind) {
        case DrawOp::Kind::Rect: h = Mix(h, op.dst); break;
        case DrawOp::Kind::Mask:
            h = Mix(Mix(Mix(h, op.dst), op.src),
                    SDL_Rect{static_cast<int>(op.mask.shape), op.mask.width, op.mask.height, op.mask.radius});
            break;
        case DrawOp::Kind::Texture:
            // Hashes the id and not the pointer, as an address can be reused for a different
            // texture.
            h = Mix(Mix(Mix(h, op.textureId), op.textureDst.x, op.textureDst.y), op.textureDst.w, op.textureDst.h);
            break;
        case DrawOp::Kind::Geometry:
            // Reads the vertices themselves, so they must be stored before Add is called.
            // firstVertex is left out of the hash: it shifts when earlier polygons change, while
            // the pixels do not.
            for (int i = op.firstVertex; i < op.firstVertex + op.vertexCount; ++i) {
                const SDL_Vertex& v = vertices_[static_cast<std::size_t>(i)];
                h = Mix(Mix(h, v.position.x, v.position.y), v.color);
            }
            break;
    }
    op.fingerprint = h;
    ops_.push_back(op);
}

void DrawList::AddRect(const SDL_Rect& clip, const SDL_Rect& dst, SDL_Color color) {
    // Canvas::Fill relies on this to drop the empty strips of a box that is all corners.
    if (dst.w <= 0 || dst.h <= 0) return;
    DrawOp op;
    op.kind = DrawOp::Kind::Rect;
    op.clip = clip, op.color = color, op.dst = dst;
    Add(op, dst);
}

void DrawList::AddMask(const SDL_Rect& clip, const MaskKey& mask, const SDL_Rect& src, const SDL_Rect& dst,
                       SDL_Color color) {
    if (dst.w <= 0 || dst.h <= 0) return;
    DrawOp op;
    op.kind = DrawOp::Kind::Mask;
    op.clip = clip, op.color = color, op.dst = dst, op.src = src, op.mask = mask;
    Add(op, dst);
}

void DrawList::AddTexture(const SDL_Rect& clip, SDL_Texture* texture, std::uint64_t textureId, const SDL_FRect& dst,
                          SDL_Color color) {
    DrawOp op;
    op.kind = DrawOp::Kind::Texture;
    op.clip = clip, op.color = color, op.texture = texture, op.textureId = textureId, op.textureDst = dst;
    // The target has fractional edges, so its extent is widened to whole pixels.
    Add(op, Around(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h));
}

void DrawList::AddGeometry(const SDL_Rect& clip, const std::vector<SDL_Vertex>& convexFan) {
    if (convexFan.size() < 3) return;
    float x0 = convexFan[0].position.x, x1 = x0, y0 = convexFan[0].position.y, y1 = y0;
    for (const SDL_Vertex& v : convexFan) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    DrawOp op;
    op.kind = DrawOp::Kind::Geometry;
    op.clip = clip, op.color = convexFan[0].color;
    op.firstVertex = static_cast<int>(vertices_.size());
    op.vertexCount = static_cast<int>(convexFan.size());
    vertices_.insert(vertices_.end(), convexFan.begin(), convexFan.end());
    const std::size_t before = ops_.size();
    Add(op, Around(x0, y0, x1, y1));
    // Add dropped the polygon, so its vertices are taken off again, back to the length before the
    // insert.
    if (ops_.size() == before) vertices_.resize(static_cast<std::size_t>(op.firstVertex));
}

}  // namespace frontend
