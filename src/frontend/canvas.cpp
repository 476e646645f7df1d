/*
 * Records shapes as operations in a draw list and later paints that list, or any region of it,
 * through an SDL renderer. BeginFrame must come first: it takes the output size, drops old clips
 * and empties the list. Fill, Polygon and Texture then append operations under the clip on top of
 * the stack, and Paint replays them in recorded order. The mask and colour tile caches are filled
 * while painting and outlive the frame, with the frame counter telling which masks are still in
 * use.
 */
#include "frontend/canvas.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {
// Pruning starts at this many masks; twice as many empties the cache.
constexpr std::size_t kMaxMasks = 1500;
constexpr std::size_t kMaxSolids = 96;
constexpr int kSolidCopyArea = 64;  // pixels: below it the call costs more than the blend
constexpr int kSolidTile = 256;

// Clamps first, so a tint outside 0..1 saturates instead of wrapping: 1.3 gives 255, and 0.5 gives
// 127.5, rounded to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Coverage of a pixel centre by the shape, from its signed distance in pixels.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Signed distance to the outline, negative inside, with x and y measured from the box's corner.
// The point is folded into one quadrant and compared with the box shrunk by r. For a 10 x 10 box
// with r 2, the point (0.5, 5) has qx 1.5 and qy -3, so the result is 1.5 - 2 = -0.5, which is
// full coverage.
float RoundRectDistance(float x, float y, float w, float h, float r) {
    const float qx = std::fabs(x - w / 2) - (w / 2 - r), qy = std::fabs(y - h / 2) - (h / 2 - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Mask sizes in steps of about 6% above 24 pixels, so shapes that breathe or tween reuse
// a few masks instead of making one per frame.
int Bucket(float size) {
    // Small sizes keep every whole pixel, rounded up and never below 1, since a 6% step would be
    // less than a pixel or two here.
    if (size <= 24) return std::max(1, static_cast<int>(std::ceil(size)));
    // Twelve steps per doubling. Size 100 has log2 6.644, times 12 is 79.7, rounded to 80, and
    // 2^(80/12) is 101.6, so the mask is 102 wide; 104 lands on the same one.
    const float step = std::round(std::log2(size) * 12.0f) / 12.0f;
    return static_cast<int>(std::lround(std::exp2(step)));
}

// A symmetric shape looks the same turned half round.
float Fold(float angle) {
    // fmod keeps the sign, so -30 stays -30 and becomes 150 below.
    float a = std::fmod(angle, 180.0f);
    if (a < 0) a += 180;
    // Just under 180 counts as unturned, so a tiny negative angle such as -0.001 does not push a
    // shape onto the slower polygon path.
    return a > 179.99f ? 0 : a;
}

// Appends steps + 1 points, both ends included; steps must be at least 1. With y pointing down,
// growing angles run clockwise on screen.
void AppendArc(std::vector<Point>& out, Point c, float rx, float ry, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        out.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
}

// An approximation: the distance is measured in units of the radius and scaled by the shorter one.
// It is exact for circles. On a 20 x 10 ellipse, one pixel beyond the long end gives k 1.1 and so
// 0.5 rather than 1, which makes that edge a little softer.
float EllipseDistance(float x, float y, float w, float h) {
    const float rx = w / 2, ry = h / 2;
    const float nx = (x - rx) / rx, ny = (y - ry) / ry;
    const float k = std::sqrt(nx * nx + ny * ny);
    return (k - 1) * std::min(rx, ry);
}
}  // namespace

SDL_Color ToSdl(engine::Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
engine::Color Multiply(engine::Color a, engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
// Alpha is left alone on both branches. Above 1 the excess is the share of the way to white:
// factor 1.2 turns 0.5 into 0.6, and 2 gives white.
engine::Color Shade(engine::Color c, float f) {
    if (f <= 1) return {c.r * f, c.g * f, c.b * f, c.a};
    const float t = f - 1;
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}
engine::Color WithAlpha(engine::Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }
// Linear in all four channels including alpha; t is not clamped.
engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Reads the size at once so that Width and Height hold before the first BeginFrame. The renderer
// is borrowed and must outlive the canvas, whose cached textures belong to it.
Canvas::Canvas(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
}

void Canvas::BeginFrame(engine::Color background) {
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    // A clip left pushed in the last frame must not carry over into this one.
    clips_.clear();
    SDL_Color c = ToSdl(background);
    // The background is painted without blending, so it has to be opaque.
    c.a = 255;
    list_.Reset(width_, height_, c);
    ++frame_;
}

SDL_Rect Canvas::CurrentClip() const { return clips_.empty() ? SDL_Rect{0, 0, width_, height_} : clips_.back(); }

namespace {
// The shape's coverage times the tint's alpha, over the tint's colour. The shapes are symmetric about
// both axes and convex, so one quarter is worked out and mirrored, and along a row from the
// edge to the middle the coverage only grows: once full it stays full.
SurfacePtr MaskSurface(const MaskKey& mask, SDL_Color tint) {
    const int w = mask.width, h = mask.height;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    const Uint32 rgb = (Uint32{tint.r} << 16) | (Uint32{tint.g} << 8) | tint.b;
    const Uint32 tintAlpha = tint.a;
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    // SDL gives the pitch in bytes; the indexing below counts 4-byte pixels, and rows may be
    // padded beyond w.
    const int pitch = surface->pitch / 4;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // Rounding up takes in the middle row of an odd height: for h 5 rows 0 to 2 are computed, and
    // row 2 mirrors onto itself.
    for (int y = 0; y < (h + 1) / 2; ++y) {
        Uint8 alpha = 0;
        for (int x = 0; x < (w + 1) / 2; ++x) {
            if (alpha != 255) {
                const float px = x + 0.5f, py = y + 0.5f;
                const float d = mask.shape == Mask::Ellipse
                                    ? EllipseDistance(px, py, fw, fh)
                                    : RoundRectDistance(px, py, fw, fh, static_cast<float>(mask.radius));
                alpha = Byte(Coverage(d));
            }
            // Adding 127 before dividing rounds to nearest: coverage 128 with tint alpha 128 is
            // 16384 / 255, stored as 64.
            const Uint32 pixel = ((alpha * tintAlpha + 127) / 255 << 24) | rgb;
            pixels[y * pitch + x] = pixels[y * pitch + (w - 1 - x)] = pixel;
            pixels[(h - 1 - y) * pitch + x] = pixels[(h - 1 - y) * pitch + (w - 1 - x)] = pixel;
        }
    }
    return surface;
}
}  // namespace

// The returned texture stays owned by the cache and may go at the next miss, so it is used at once
// and not stored. Null means it could not be made, and PaintOp then skips the operation.
SDL_Texture* Canvas::MaskTexture(const MaskKey& mask, SDL_Color tint) {
    const auto key = std::make_tuple(static_cast<int>(mask.shape), mask.width, mask.height, mask.radius,
                                     (Uint32{tint.r} << 24) | (Uint32{tint.g} << 16) | (Uint32{tint.b} << 8) | tint.a);
    if (auto it = masks_.find(key); it != masks_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture.get();
    }
    if (masks_.size() >= kMaxMasks) {
        // Colours that tween leave a trail of masks; keep those of this frame and the last.
        std::erase_if(masks_, [this](const auto& entry) { return entry.second.lastUsed + 1 < frame_; });
        // Pruning frees nothing when all masks are recent, so the cache may grow past the first
        // limit; at 3000 it starts over, and masks still needed are rebuilt on demand.
        if (masks_.size() >= 2 * kMaxMasks) masks_.clear();
    }
    SurfacePtr surface = MaskSurface(mask, tint);
    if (!surface) return nullptr;
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return masks_.emplace(key, CachedMask{std::move(texture), frame_}).first->second.texture.get();
}

void Canvas::PaintRect(const SDL_Rect& r, SDL_Color c) {
    // A translucent rectangle as copies of an opaque tile of its colour with a constant
    // alpha: that takes the blitter's fast path, where a blended fill goes pixel by pixel.
    if (c.a < 255 && r.w * r.h > kSolidCopyArea) {
        // Without a tile, control falls through to the ordinary blended fill below.
        if (SDL_Texture* tile = SolidTile(c)) {
            // Set on each call, because one tile serves all alphas of its colour.
            SDL_SetTextureAlphaMod(tile, c.a);
            for (int y = r.y; y < r.y + r.h; y += kSolidTile)
                for (int x = r.x; x < r.x + r.w; x += kSolidTile) {
                    // The last column and row copy part of a tile: a width of 600 is covered by
                    // 256, 256 and 88.
                    const SDL_Rect part{0, 0, std::min(kSolidTile, r.x + r.w - x), std::min(kSolidTile, r.y + r.h - y)};
                    const SDL_Rect dst{x, y, part.w, part.h};
                    SDL_RenderCopy(renderer_, tile, &part, &dst);
                }
            return;
        }
    }
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &r);
}

// Alpha is left out of the key; PaintRect applies it as modulation. The surface format has no
// alpha channel, so the tile is opaque.
SDL_Texture* Canvas::SolidTile(SDL_Color c) {
    const int key = (c.r << 16) | (c.g << 8) | c.b;
    if (auto it = solids_.find(key); it != solids_.end()) return it->second.get();
    if (solids_.size() >= kMaxSolids) solids_.clear();
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kSolidTile, kSolidTile, 32, SDL_PIXELFORMAT_RGB888));
    if (!surface) return nullptr;
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, c.r, c.g, c.b));
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return solids_.emplace(key, std::move(texture)).first->second.get();
}

void Canvas::Texture(SDL_Texture* texture, std::uint64_t textureId, Point center, float w, float h,
                     engine::Color color) {
    if (!texture || w < 0.5f || h < 0.5f || color.a <= 0.002f) return;
    list_.AddTexture(CurrentClip(), texture, textureId, {center.x - w / 2, center.y - h / 2, w, h}, ToSdl(color));
}

// Picks the cheapest of four ways to record the shape: a polygon when turned, a plain rectangle
// when the corners are square, rectangles plus corner masks when large, and a single mask
// otherwise.
void Canvas::Fill(Mask mask, Point center, float w, float h, float angle, float radius, engine::Color color) {
    if (w < 0.5f || h < 0.5f || color.a <= 0.002f) return;
    angle = Fold(angle);
    // More than half the shorter side would make the corner arcs overlap.
    radius = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    // Turned shapes as polygons: the software renderer turns textures very slowly.
    if (angle != 0) {
        std::vector<Point> outline;
        const float rx = mask == Mask::Ellipse ? w / 2 : radius, ry = mask == Mask::Ellipse ? h / 2 : radius;
        // About one segment per 4 pixels of radius for each quarter: radius 40 gives 10, radius
        // 100 is held at 16.
        const int steps = std::clamp(static_cast<int>(std::max(rx, ry) / 4), 2, 16);
        // Offset of the arc centres from the middle. It is zero for an ellipse, so its four arcs
        // join into one curve.
        const float hx = w / 2 - rx, hy = h / 2 - ry;
        const float q = 1.5707963f;
        // The quarters must follow each other round the shape, since Polygon joins the points in
        // order as a fan.
        AppendArc(outline, {hx, hy}, rx, ry, 0, q, steps);
        AppendArc(outline, {-hx, hy}, rx, ry, q, 2 * q, steps);
        AppendArc(outline, {-hx, -hy}, rx, ry, 2 * q, 3 * q, steps);
        AppendArc(outline, {hx, -hy}, rx, ry, 3 * q, 4 * q, steps);
        const float r = angle * 0.01745329f, cs = std::cos(r), sn = std::sin(r);
        for (Point& p : outline) p = {center.x + p.x * cs - p.y * sn, center.y + p.x * sn + p.y * cs};
        Polygon(outline, color);
        return;
    }
    const SDL_Rect clip = CurrentClip();
    const SDL_Color c = ToSdl(color);
    // Plain rectangles need no mask at all.
    if (mask == Mask::RoundRect && radius < 0.5f) {
        // The guard at the top keeps sizes at 0.5 or more, which lround takes to at least 1, so a
        // thin line does not vanish.
        list_.AddRect(clip,
                      {static_cast<int>(std::lround(center.x - w / 2)), static_cast<int>(std::lround(center.y - h / 2)),
                       static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))},
                      c);
        return;
    }
    // Large rounded boxes: the inside as plain rectangles and only the corners from a
    // mask, since blending textures pixel by pixel is what costs in software.
    if (mask == Mask::RoundRect && w * h > 4096) {
        const int r = std::max(1, static_cast<int>(std::ceil(radius)));
        const int x0 = static_cast<int>(std::lround(center.x - w / 2)),
                  y0 = static_cast<int>(std::lround(center.y - h / 2));
        // At least two corners wide and high, so the corner copies do not overlap. For a 100.4
        // pixel circle r is 51 and the box becomes 102; the strips between the corners then have
        // no size and AddRect drops them.
        const int iw = std::max(2 * r, static_cast<int>(std::lround(w))),
                  ih = std::max(2 * r, static_cast<int>(std::lround(h)));
        // These three parts and the four corners meet without overlapping; any overlap would blend
        // a translucent colour twice and show as a darker or denser band.
        for (const SDL_Rect& part : {SDL_Rect{x0 + r, y0, iw - 2 * r, r}, SDL_Rect{x0, y0 + r, iw, ih - 2 * r},
                                     SDL_Rect{x0 + r, y0 + ih - r, iw - 2 * r, r}})
            list_.AddRect(clip, part, c);
        // The mask is just the four corners put together, so boxes of any size with this radius
        // and colour share it.
        const MaskKey corner{Mask::RoundRect, 2 * r, 2 * r, r};
        const SDL_Rect src[] = {{0, 0, r, r}, {r, 0, r, r}, {0, r, r, r}, {r, r, r, r}};
        const SDL_Rect dst[] = {
            {x0, y0, r, r}, {x0 + iw - r, y0, r, r}, {x0, y0 + ih - r, r, r}, {x0 + iw - r, y0 + ih - r, r, r}};
        for (int i = 0; i < 4; ++i) list_.AddMask(clip, corner, src[i], dst[i], c);
        return;
    }
    // Drawn at the mask's own size: a stretched copy is many times slower in software,
    // and a few percent of size do not show.
    const int bw = Bucket(w), bh = Bucket(h);
    int br = static_cast<int>(std::lround(radius * std::min(static_cast<float>(bw) / w, static_cast<float>(bh) / h)));
    // An ellipse ignores the radius, so it is zeroed to keep equal ellipses on one cache key.
    br = mask == Mask::Ellipse ? 0 : std::clamp(br, 0, std::min(bw, bh) / 2);
    // Placed from the centre, so the change of size from bucketing spreads evenly to both sides.
    const SDL_Rect dst{static_cast<int>(std::round(center.x - static_cast<float>(bw) / 2)),
                       static_cast<int>(std::round(center.y - static_cast<float>(bh) / 2)), bw, bh};
    list_.AddMask(clip, {mask, bw, bh, br}, {0, 0, bw, bh}, dst, c);
}

// The points must go round a convex outline in order, because they are drawn as triangles fanning
// out from the first.
void Canvas::Polygon(const std::vector<Point>& convex, engine::Color color) {
    if (convex.size() < 3 || color.a <= 0.002f) return;
    const SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(convex.size());
    for (const Point& p : convex) vertices.push_back({{p.x, p.y}, c, {0, 0}});
    list_.AddGeometry(CurrentClip(), vertices);
}

void Canvas::PushClip(SDL_Rect rect) {
    if (!clips_.empty()) {
        SDL_Rect both{};
        // Clips that do not meet leave an empty one, under which the draw list drops whatever is
        // added until the matching pop.
        if (!SDL_IntersectRect(&clips_.back(), &rect, &both)) both = {0, 0, 0, 0};
        rect = both;
    }
    clips_.push_back(rect);
}

void Canvas::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

bool Canvas::Visible(const SDL_Rect& bounds) const {
    const SDL_Rect screen = CurrentClip();
    return SDL_HasIntersection(&screen, &bounds) == SDL_TRUE;
}

// Can be called for several regions of one recorded frame, but not before recording is finished,
// as Hidden settles its answers on first use.
void Canvas::Paint(const SDL_Rect& region) {
    SDL_RenderSetClipRect(renderer_, &region);
    const SDL_Color bg = list_.Background();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(renderer_, &region);
    // Mirrors the clip set on the renderer, to skip setting the same one again for neighbouring
    // operations.
    SDL_Rect current = region;
    const std::vector<DrawOp>& ops = list_.Ops();
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const DrawOp& op = ops[i];
        SDL_Rect clip{};
        if (!SDL_IntersectRect(&op.bounds, &region, &clip) || list_.Hidden(i)) continue;
        // Uses the operation's clip rather than its bounds, so that a run of operations under one
        // clip shares a single clip change. It cannot be empty here, as the bounds lie inside the
        // clip.
        SDL_IntersectRect(&op.clip, &region, &clip);
        if (!SDL_RectEquals(&clip, &current)) {
            SDL_RenderSetClipRect(renderer_, &clip);
            current = clip;
        }
        PaintOp(op);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Canvas::PaintOp(const DrawOp& op) {
    switch (op.kind) {
        case DrawOp::Kind::Rect: PaintRect(op.dst, op.color); return;
        case DrawOp::Kind::Mask:
            if (SDL_Texture* mask = MaskTexture(op.mask, op.color)) SDL_RenderCopy(renderer_, mask, &op.src, &op.dst);
            return;
        case DrawOp::Kind::Texture:
            // Modulation is state of the texture and stays from the last use, so both are set for
            // each operation.
            SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
            SDL_SetTextureAlphaMod(op.texture, op.color.a);
            SDL_RenderCopyF(renderer_, op.texture, nullptr, &op.textureDst);
            return;
        case DrawOp::Kind::Geometry: {
            // The index list only grows, and smaller fans use its start. Five vertices need three
            // triangles: 0 1 2, 0 2 3, 0 3 4.
            while (fanIndices_.size() < static_cast<std::size_t>(3 * (op.vertexCount - 2))) {
                const int i = static_cast<int>(fanIndices_.size() / 3) + 1;
                fanIndices_.insert(fanIndices_.end(), {0, i, i + 1});
            }
            // Passing the address of the fan's first vertex lets the indices start from 0 for each
            // fan.
            SDL_RenderGeometry(renderer_, nullptr, &list_.Vertices()[static_cast<std::size_t>(op.firstVertex)],
                               op.vertexCount, fanIndices_.data(), 3 * (op.vertexCount - 2));
            return;
        }
    }
}

}  // namespace frontend
