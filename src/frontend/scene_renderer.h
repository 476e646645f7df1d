#pragma once
// Draws the node tree in tree order (a parent, then its children, later siblings on
// top). What can be tapped where follows the same rules (frontend/scene_map.h).
// Retained, it paints only the parts of the output whose drawing changed since the last
// frame, which needs a target that keeps its pixels between frames.
#include <SDL.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "frontend/canvas.h"
#include "frontend/frame_damage.h"
#include "frontend/layout.h"
#include "frontend/text_cache.h"
#include "frontend/text_fit.h"

namespace engine {
class Node;
class World;
}  // namespace engine

namespace frontend {

class SceneRenderer {
  public:
    SceneRenderer(Canvas& canvas, TextCache& text) : canvas_(canvas), text_(text) {}

    void Draw(engine::World& world);
    void SetPressed(const engine::Node* node) { pressed_ = node; }
    // Off: every frame is painted whole, for targets whose pixels do not last.
    void SetRetained(bool retained) { retained_ = retained; }
    // The target lost its pixels: the next frame is painted whole.
    void RepaintWhole() { damage_.Forget(); }
    // Pixels painted by the last frame.
    long PaintedPixels() const { return painted_; }

    static constexpr engine::Color kBackground{0.11f, 0.09f, 0.16f, 1};
    static constexpr engine::Color kFocusColor{1, 0.85f, 0.2f, 1};  // the keys' focus ring

  private:
    void DrawNode(const engine::Node& node, const Placement& parent, double time);
    void DrawImage(const engine::Node& node, const Placement& placed, double time);
    void DrawLabel(const engine::Node& node, const Placement& placed);
    void DrawExtras(const engine::Node& node, const Placement& placed, double time);
    void DrawFocusRing(const Placement& placed);
    // How a label's text fits its box, worked out once for each text, size and box.
    const TextFit& Fit(const std::string& text, int size, bool bold, const SDL_Rect& box);

    Canvas& canvas_;
    TextCache& text_;
    std::vector<SDL_Rect> clipStack_;
    const engine::Node* pressed_ = nullptr;
    FrameDamage damage_;
    bool retained_ = true;
    long painted_ = 0;
    std::map<std::tuple<std::string, int, bool, int, int>, TextFit> fits_;
};

// The node's rectangle's bounding box in output pixels.
SDL_Rect PixelBounds(const Placement& placed);

}  // namespace frontend
