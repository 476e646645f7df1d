/*
 * Records the node tree as a list of drawing commands, then paints only the regions that the
 * damage tracker reports for that list. Each node draws its extras, image and label, then its
 * children inside its viewport if it has one, and last the focus ring. clipStack_ holds the clips
 * in force during the walk, so that a nested viewport can be cut to the one around it. The pressed
 * look is worked out while drawing and leaves the tree unchanged.
 */
#include "frontend/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "core/player_settings.h"
#include "effects/material_renderer.h"
#include "effects/projector.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "frontend/art.h"
#include "frontend/draw_order.h"
#include "frontend/label_text.h"
#include "frontend/painter.h"
#include "kit/key_router.h"

namespace frontend {

namespace {

// Squeezes the brightness into a middle range with a slight blue cast: black becomes 0.25, 0.25,
// 0.27 and white 0.80, 0.80, 0.82. Alpha is kept.
engine::Color Grey(engine::Color c) {
    const float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {0.55f * l + 0.25f, 0.55f * l + 0.25f, 0.55f * l + 0.27f, c.a};
}

// The search starts at the node itself, so its own animator wins over an ancestor's.
const engine::Animator* NearestAnimator(const engine::Node& node) {
    for (const engine::Node* n = &node; n; n = n->Parent())
        if (auto* animator = n->GetComponent<engine::Animator>()) return animator;
    return nullptr;
}

}  // namespace

// Edges round outwards so that part-covered pixels are included: a span from 10.3 to 20.2 starts
// at 10 and is 11 wide.
SDL_Rect PixelBounds(const Placement& placed) {
    const PixelRect box = BoundsOf(placed);
    const int x0 = static_cast<int>(std::floor(box.x0)), y0 = static_cast<int>(std::floor(box.y0));
    return {x0, y0, static_cast<int>(std::ceil(box.x1)) - x0, static_cast<int>(std::ceil(box.y1)) - y0};
}

void SceneRenderer::Draw(engine::World& world) {
    canvas_.BeginFrame(kBackground);
    const Placement root = RootPlacement(ScreenMap(canvas_.Width(), canvas_.Height()));
    const double time = world.Clock().Time();
    // The reference screen's own backdrop, so letterbox margins read as margins.
    const SDL_Rect screen = PixelBounds(root);
    canvas_.Fill(Mask::RoundRect, {screen.x + screen.w / 2.0f, screen.y + screen.h / 2.0f},
                 static_cast<float>(screen.w), static_cast<float>(screen.h), 0, 0,
                 engine::Color::FromBytes(58, 42, 74));
    // What slides past the reference screen's edge (a drifting cloud, a button waiting off
    // screen) is cut there, as a phone's edge cuts it, and never shows in the margins.
    // Only whole pixels of it: a part-covered one at the edge would show a sliver of cloud.
    const PixelRect edge = BoundsOf(root);
    // Rounds inwards, the opposite of PixelBounds: a span from 10.3 to 20.7 starts at 11 and is 9
    // wide.
    const int x0 = static_cast<int>(std::ceil(edge.x0)), y0 = static_cast<int>(std::ceil(edge.y0));
    const SDL_Rect inside{x0, y0, static_cast<int>(std::floor(edge.x1)) - x0,
                          static_cast<int>(std::floor(edge.y1)) - y0};
    // Starts the stack afresh each frame. This bottom entry stays for the whole walk, so DrawNode
    // can always read back().
    clipStack_.assign(1, inside);
    canvas_.PushClip(inside);
    for (const auto& child : world.Root().Children()) DrawNode(*child, root, time);
    canvas_.PopClip();
    // With the last frame forgotten, the update has nothing to compare with and the whole output
    // is painted.
    if (!retained_) damage_.Forget();
    painted_ = 0;
    for (const SDL_Rect& region : damage_.Update(canvas_.List())) {
        canvas_.Paint(region);
        painted_ += static_cast<long>(region.w) * region.h;
    }
    text_.EndFrame();
}

void SceneRenderer::DrawNode(const engine::Node& node, const Placement& parent, double time) {
    if (!Drawn(node)) return;
    Placement placed = PlaceForDraw(parent, node);
    auto* button = node.GetComponent<engine::Button>();
    if (button && button->Enabled() && pressed_ == &node) {
        // Pressed: sunk a little into the screen.
        const float s = placed.toPixels.ScaleY();
        // Applied from right to left: shrink to 97 percent in the node's own space, place, then
        // shift in output pixels, which is why the 5 is scaled by s. It must come before
        // ChildSpaceOf so that the children sink along with the button. The scene map knows
        // nothing of this, so the area to tap stays where it was.
        placed.toPixels = Affine::Translate(0, 5 * s) * placed.toPixels * Affine::Scale(0.97f, 0.97f);
    }
    const ChildSpace space = ChildSpaceOf(node, placed);

    DrawExtras(node, placed, time);
    DrawImage(node, placed, time);
    DrawLabel(node, placed);

    if (space.clips) {
        SDL_Rect both{};
        const SDL_Rect bounds = PixelBounds(space.viewport);
        // Without an overlap an empty clip is still pushed, which hides the children and keeps the
        // pushes paired with the pops below.
        if (!SDL_IntersectRect(&clipStack_.back(), &bounds, &both)) both = {0, 0, 0, 0};
        clipStack_.push_back(both);
        canvas_.PushClip(both);
    }
    ForEachChildInDrawOrder(node, [&](const engine::Node& child) { DrawNode(child, space.inner, time); });
    if (space.clips) {
        canvas_.PopClip();
        clipStack_.pop_back();
    }
    // Drawn after the node's own viewport is popped, since the ring lies outside the rectangle and
    // would be cut away. Viewports further up still cut it.
    if (&node == keys::Router::Focused()) DrawFocusRing(placed);
}

void SceneRenderer::DrawFocusRing(const Placement& placed) {
    // Four bars just outside the rectangle, over whatever it drew.
    const PixelRect box = BoundsOf(placed);
    // Gap and width follow the node's scale: at 0.5 the gap is 3 pixels and the bars 4, so the
    // ring reaches 7 pixels out.
    const float s = placed.toPixels.ScaleY(), gap = 6 * s, width = 8 * s;
    const float x0 = box.x0 - gap - width, x1 = box.x1 + gap + width, y0 = box.y0 - gap - width,
                y1 = box.y1 + gap + width;
    const auto bar = [&](float left, float top, float right, float bottom) {
        canvas_.Fill(Mask::RoundRect, {(left + right) / 2, (top + bottom) / 2}, right - left, bottom - top, 0,
                     width / 2, kFocusColor);
    };
    // Each bar runs the full length of its side, so they overlap at the corners and leave no
    // notch.
    bar(x0, y0, x1, y0 + width);
    bar(x0, y1 - width, x1, y1);
    bar(x0, y0, x0 + width, y1);
    bar(x1 - width, y0, x1, y1);
}

// Called before DrawImage, so the projected shadow and the glow lie beneath the node's own
// picture.
void SceneRenderer::DrawExtras(const engine::Node& node, const Placement& placed, double time) {
    if (auto* projector = node.GetComponent<Projector>(); projector && projector->Enabled()) {
        if (auto shadow = projector->material.GetTexture("_ShadowTex")) {
            Painter p(canvas_, placed, {1, 1, 1, 1}, time);
            DrawPicture(p, {node, *shadow, {1, 1, 1, 1}, 0, nullptr});
        }
    }
    if (auto* renderer = node.GetComponent<MaterialRenderer>(); renderer && renderer->Enabled()) {
        const Vec4 e = renderer->material.GetColor("_EmissionColor");
        // The largest channel splits the emission into hue and strength: 2, 1, 0 gives the hue 1,
        // 0.5, 0 and a strength capped at 1, so an alpha of 0.45. The threshold also keeps the
        // division away from zero.
        const float m = std::max({e.x, e.y, e.z});
        if (m > 0.01f) {
            Painter p(canvas_, placed, {1, 1, 1, 1}, time);
            const engine::Color glow{e.x / m, e.y / m, e.z / m, std::min(m, 1.0f) * 0.45f};
            // The wider oval goes first so that the smaller one lies over it and the glow is
            // densest in the middle.
            p.Oval(0.5f, 0.5f, 0.62f, 0.6f, WithAlpha(glow, 0.5f));
            p.Oval(0.5f, 0.5f, 0.5f, 0.48f, glow);
        }
    }
}

void SceneRenderer::DrawImage(const engine::Node& node, const Placement& placed, double time) {
    if (!PaintsImage(node)) return;
    auto* image = node.GetComponent<engine::Image>();
    const SDL_Rect bounds = PixelBounds(placed);
    if (!canvas_.Visible(bounds)) return;

    engine::Color color = image->color;
    if (auto* button = node.GetComponent<engine::Button>(); button && button->Enabled()) {
        color = Multiply(color, button->tint);
        // Grey takes precedence: a button that cannot be used does not get the pressed shade.
        if (!button->Interactable())
            color = Grey(color);
        else if (pressed_ == &node)
            color = Shade(color, 0.85f);
    }
    const float radius = image->cornerRadius * placed.toPixels.ScaleY();
    Painter painter(canvas_, placed, color, time);
    const ArtContext art{node, image->picture, color, radius, NearestAnimator(node)};

    const float fill = std::clamp(image->fillAmount, 0.0f, 1.0f);
    // A bar draws its own track and cuts only its fill.
    switch (image->picture == "bar" ? engine::FillMethod::None : image->fillMethod) {
        case engine::FillMethod::None: DrawPicture(painter, art); return;
        case engine::FillMethod::Radial: {
            // Clockwise from the top, as a fan around the centre.
            if (fill <= 0) return;
            std::vector<Point> fan{painter.At(0.5f, 0.5f)};
            // A full circle takes 48 steps, so a half takes 24 of 7.5 degrees each. At least two
            // keep a thin slice from collapsing to nothing.
            const int steps = std::max(2, static_cast<int>(fill * 48));
            for (int i = 0; i <= steps; ++i) {
                const float a = fill * 6.2831853f * static_cast<float>(i) / static_cast<float>(steps);
                // Sine goes to x and cosine to y, so angle 0 is the top at (0.5, 1) and a quarter
                // turn is the right edge at (1, 0.5). The fan is filled with the plain colour; the
                // picture is not drawn.
                fan.push_back(painter.At(0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)));
            }
            canvas_.Polygon(fan, color);
            return;
        }
        case engine::FillMethod::Horizontal:
        case engine::FillMethod::Vertical: {
            if (fill <= 0) return;
            // Only the clip is cut to the fill. The painter keeps the full placement, so the
            // picture is uncovered and not squeezed: a fill of 0.25 on a width of 200 shows the
            // first 50 units.
            Placement part = placed;
            if (image->fillMethod == engine::FillMethod::Horizontal)
                part.rect.x1 = part.rect.x0 + fill * placed.rect.Width();
            else
                part.rect.y1 = part.rect.y0 + fill * placed.rect.Height();
            const SDL_Rect cut = PixelBounds(part);
            canvas_.PushClip(cut);
            DrawPicture(painter, art);
            canvas_.PopClip();
            return;
        }
    }
}

// The key holds the box's size but not its position, so a label that only moves keeps its entry.
// The reference points into fits_: adding entries leaves it valid, but a later call may clear the
// map, so use it before fitting another text.
const TextFit& SceneRenderer::Fit(const std::string& text, int size, bool bold, const SDL_Rect& box) {
    const auto key = std::make_tuple(text, size, bold, box.w, box.h);
    if (auto it = fits_.find(key); it != fits_.end()) return it->second;
    if (fits_.size() > 1024) fits_.clear();  // texts come and go: a counting figure makes one a second
    const TextFit fit = FitText(
        text, static_cast<float>(box.w), static_cast<float>(box.h), static_cast<float>(text_.LineHeight(size, bold)),
        [&](std::string_view line) { return static_cast<float>(text_.Width(line, size, bold)); });
    return fits_.emplace(key, fit).first->second;
}

void SceneRenderer::DrawLabel(const engine::Node& node, const Placement& placed) {
    if (!PaintsLabel(node)) return;
    auto* label = node.GetComponent<engine::Label>();
    const SDL_Rect bounds = PixelBounds(placed);
    if (!canvas_.Visible(bounds)) return;
    const LabelText drawn =
        PlaceLabelText(*label, placed.toPixels.ScaleY(), bounds,
                       [this](const std::string& text, int size, bool bold, const SDL_Rect& box) -> const TextFit& {
                           return Fit(text, size, bold, box);
                       });
    if (drawn.size == 0) return;
    const int size = drawn.size;
    const TextTexture t = text_.Get(drawn.text, size, label->bold);
    if (!t.texture) return;
    const Point c =
        placed.toPixels.Apply({(placed.rect.x0 + placed.rect.x1) / 2, (placed.rect.y0 + placed.rect.y1) / 2});
    const float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
    const float x = TextCentreX(*label, bounds, c.x, w);
    const engine::Color& col = label->color;
    // Light text gets a dark shadow to stand out: white has a luma of 1 and gets one, a mid grey
    // of 0.5 does not. The drop is 2.8 pixels at size 40 and never under 1. The shadow's alpha is
    // multiplied by the text's, so both fade together, and it is drawn first to lie underneath.
    const float luma = 0.3f * col.r + 0.59f * col.g + 0.11f * col.b;
    if (luma > 0.55f) {
        const float drop = std::max(1.0f, static_cast<float>(size) * 0.07f);
        canvas_.Texture(t.texture, t.id, {x, c.y + drop}, w, h, {0.1f, 0.05f, 0.15f, 0.45f * col.a});
    }
    canvas_.Texture(t.texture, t.id, {x, c.y}, w, h, col);
}

}  // namespace frontend
