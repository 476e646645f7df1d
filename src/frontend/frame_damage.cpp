/*
 * Finds what to repaint by hashing the draw operations over each tile and comparing the hashes
 * with those of the previous call. Update replaces the stored hashes on every path, so the caller
 * must paint the regions it returns before the next call, or those tiles will wrongly count as up
 * to date. An empty tiles_ means there is no earlier frame to compare with, which is how Forget
 * forces a whole paint.
 */
#include "frontend/frame_damage.h"

#include <algorithm>

namespace frontend {

namespace {

std::vector<std::uint64_t> Fingerprints(const DrawList& list, int columns, int rows) {
    const SDL_Color bg = list.Background();
    // The background colour seeds every tile, so changing it marks even tiles that no operation
    // touches.
    const std::uint64_t seed =
        0x6A09E667F3BCC909ull ^ ((std::uint64_t{bg.r} << 16) | (std::uint64_t{bg.g} << 8) | bg.b);
    std::vector<std::uint64_t> tiles(static_cast<std::size_t>(columns * rows), seed);
    for (const DrawOp& op : list.Ops()) {
        const int c0 = std::max(0, op.bounds.x / FrameDamage::kTile);
        const int r0 = std::max(0, op.bounds.y / FrameDamage::kTile);
        // The right edge is exclusive, hence the -1: x = 0 with w = 32 stays in column 0, while w
        // = 33 reaches column 1. An operation wholly past the right edge gets c0 > c1 and touches
        // nothing.
        const int c1 = std::min(columns - 1, (op.bounds.x + op.bounds.w - 1) / FrameDamage::kTile);
        const int r1 = std::min(rows - 1, (op.bounds.y + op.bounds.h - 1) / FrameDamage::kTile);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                std::uint64_t& t = tiles[static_cast<std::size_t>(r * columns + c)];
                // Mixing in the running value makes order count, so two overlapping operations
                // that swap places change the tile.
                t = (t ^ op.fingerprint) * 0x100000001B3ull + (t >> 29);
            }
    }
    return tiles;
}

}  // namespace

std::vector<SDL_Rect> FrameDamage::Update(const DrawList& list) {
    // Rounded up so a partial tile covers the remainder: a width of 1080 gives 34 columns, the
    // last one 24 pixels wide.
    const int columns = (list.Width() + kTile - 1) / kTile, rows = (list.Height() + kTile - 1) / kTile;
    std::vector<std::uint64_t> tiles = Fingerprints(list, columns, rows);
    // Must be worked out before the size is overwritten below. An equal size also means an equal
    // tile count, which keeps the index into tiles_ in range.
    const bool sameOutput = !tiles_.empty() && list.Width() == width_ && list.Height() == height_;
    width_ = list.Width(), height_ = list.Height(), columns_ = columns, rows_ = rows;
    const SDL_Rect whole{0, 0, width_, height_};
    if (!sameOutput) {
        tiles_ = std::move(tiles);
        return {whole};
    }
    std::vector<std::uint8_t> changed(tiles.size());
    std::size_t count = 0;
    // Stores 0 or 1 for the tile and adds that same value to the count.
    for (std::size_t i = 0; i < tiles.size(); ++i) count += changed[i] = tiles[i] != tiles_[i];
    tiles_ = std::move(tiles);
    if (count == 0) return {};
    if (static_cast<double>(count) > kWholeShare * static_cast<double>(changed.size())) return {whole};
    return ChangedRegions(changed);
}

// Runs of changed tiles in each row, and a run joined with the same run in the row above.
std::vector<SDL_Rect> FrameDamage::ChangedRegions(const std::vector<std::uint8_t>& changed) const {
    std::vector<SDL_Rect> regions;
    std::vector<std::size_t> openAbove;  // regions ending in the row above
    for (int r = 0; r < rows_; ++r) {
        std::vector<std::size_t> openHere;
        for (int c = 0; c < columns_;) {
            if (!changed[static_cast<std::size_t>(r * columns_ + c)]) {
                ++c;
                continue;
            }
            const int start = c;
            while (c < columns_ && changed[static_cast<std::size_t>(r * columns_ + c)]) ++c;
            // Cut at the output's edge, since the last column may be narrower than a tile.
            const int x = start * kTile, w = std::min(c * kTile, width_) - x;
            const int y = r * kTile, h = std::min((r + 1) * kTile, height_) - y;
            // Only a run with the same left edge and width is joined, so every region stays a
            // rectangle. Columns 2 and 3 changed in rows 0 and 1 give one region, {64, 0, 64, 64}.
            // Indices are kept rather than pointers because push_back may move the regions.
            auto same = std::find_if(openAbove.begin(), openAbove.end(),
                                     [&](std::size_t i) { return regions[i].x == x && regions[i].w == w; });
            if (same != openAbove.end()) {
                regions[*same].h += h;
                openHere.push_back(*same);
            } else {
                regions.push_back({x, y, w, h});
                openHere.push_back(regions.size() - 1);
            }
        }
        // A region not continued in this row drops out here, so the same run further down starts a
        // new one.
        openAbove = std::move(openHere);
    }
    return regions;
}

}  // namespace frontend
