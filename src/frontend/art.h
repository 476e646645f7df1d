#pragma once
// Procedural art by picture name (docs/pictures.md lists the names).
#include <string>

#include "engine/math.h"
#include "frontend/painter.h"

namespace engine {
class Animator;
class Node;
}  // namespace engine

namespace frontend {

struct ArtContext {
    const engine::Node& node;
    std::string_view picture;
    engine::Color color;                         // also the painter's tint: flat shapes draw white
    float cornerRadiusPx = 0;                    // the image's corner radius in output pixels
    const engine::Animator* animator = nullptr;  // the nearest one, for posed art
};

void DrawPicture(const Painter& p, const ArtContext& art);

// Parts of the dispatch, one file each.
bool DrawUiPicture(const Painter& p, const ArtContext& art);
bool DrawPlayfieldPicture(const Painter& p, const ArtContext& art);
bool DrawCreaturePicture(const Painter& p, const ArtContext& art);

// A creature's look from its product id: body and belly colours, horns, wings.
struct CreatureLook {
    engine::Color body, belly, wing, horn, eye;
    int horns = 0;  // 0..2
    bool wings = true;
    float chubby = 0.5f;  // 0 slim .. 1 round
    float tail = 0.5f;
    int spikes = 0;  // back spikes 0..4
};
CreatureLook LookFor(int productId);

}  // namespace frontend
