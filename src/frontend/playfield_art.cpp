// Pictures of the mine: floors, shaft, elevator, top cell buildings, cart and figures.
#include <cmath>

#include "engine/node.h"
#include "engine/ui.h"
#include "frontend/art.h"
#include "frontend/palette.h"

namespace frontend {

namespace {

using namespace palette;

constexpr engine::Color kWhite{1, 1, 1, 1};

// The variant number at the end of a picture name, 0 when there is none.
int Variant(std::string_view name) {
    // Only the last character counts: "island_2" gives 2, while "island_12" would also give 2. An
    // empty name or one ending in a letter gives 0.
    const char last = name.empty() ? '0' : name.back();
    return last >= '0' && last <= '9' ? last - '0' : 0;
}

// Either the state or the flag is enough, so the legs already move while the flag is set but the
// state has not changed yet. Without an animator the figure stands still.
bool Walking(const ArtContext& art) {
    return art.animator && (art.animator->CurrentState() == "Walk" || art.animator->GetBool("Walk"));
}

// A floor's band of rock in its own (random) colour, softened toward earth so any colour
// reads as stone.
void FloorBack(const Painter& p, const ArtContext& art) {
    // The band's colour comes from art.color, so the tint's colour must not be multiplied in as
    // well; its alpha is kept, so the floor still fades with its node.
    const Painter plain = p.Untinted();
    const engine::Color rock = Mix(engine::Color{art.color.r, art.color.g, art.color.b, 1}, Earth, 0.5f);
    plain.Box(0, 0, 1, 1, rock);
    plain.Box(0, 0.62f, 1, 0.78f, Shade(rock, 1.08f));
    plain.Box(0, 0.3f, 1, 0.38f, Shade(rock, 0.9f));
    plain.Box(0, 0.94f, 1, 1, Shade(rock, 0.7f));
    plain.Box(0, 0, 1, 0.05f, Shade(rock, 0.75f));
    const float pebbles[][3] = {{0.04f, 0.8f, 0.012f},
                                {0.15f, 0.2f, 0.01f},
                                {0.93f, 0.7f, 0.014f},
                                {0.97f, 0.25f, 0.01f},
                                {0.08f, 0.5f, 0.008f}};
    // Radii are fractions of the width and of the height, so the factor 4.9 makes a pebble round
    // on a floor 4.9 times as wide as it is tall. On 980 x 200 pixels, 0.012 gives 11.76 both
    // ways.
    for (const auto& s : pebbles) plain.Oval(s[0], s[1], s[2], s[2] * 4.9f, Shade(rock, 0.8f));
}

// An open cell is a dim room with a lighter floor and three lanterns; a locked one is a darker
// hollow boarded up with three planks. Both backs are translucent, so the floor's rock shows
// through.
void Cell(const Painter& p, bool open) {
    const Painter plain = p.Untinted();
    if (open) {
        plain.Box(0.01f, 0.08f, 0.99f, 0.92f, {0.16f, 0.1f, 0.14f, 0.55f}, 0.25f);
        plain.Box(0.03f, 0.08f, 0.97f, 0.3f, {0.36f, 0.25f, 0.2f, 0.6f}, 0.3f);
        for (float u : {0.12f, 0.5f, 0.88f}) {  // lanterns
            plain.Box(u - 0.004f, 0.72f, u + 0.004f, 0.92f, StoneDark);
            // The wide faint glow goes down before the small opaque flame, which would otherwise
            // be dulled by it.
            plain.Oval(u, 0.7f, 0.02f, 0.07f, {1, 0.85f, 0.4f, 0.35f});
            plain.Oval(u, 0.7f, 0.008f, 0.03f, {1, 0.9f, 0.5f, 1});
        }
        return;
    }
    plain.Box(0.01f, 0.08f, 0.99f, 0.92f, {0.12f, 0.08f, 0.1f, 0.7f}, 0.25f);
    for (float v : {0.25f, 0.5f, 0.75f}) {
        plain.Box(0.02f, v - 0.07f, 0.98f, v + 0.07f, WoodDark, 0.3f);
        // The lighter board starts 0.02 higher than the dark one and ends level with it, leaving a
        // dark lower edge: at v = 0.25 the dark box spans 0.18 to 0.32 and the light one 0.20 to
        // 0.32.
        plain.Box(0.02f, v - 0.05f, 0.98f, v + 0.07f, Wood, 0.3f);
    }
}

void Island(const Painter& p, int variant) {
    // Higher variants get wider islands. Variant 2 gives w = 0.3 and a half width of 0.12, so its
    // last island, centred at 0.86, ends at 0.98.
    const float w = 0.2f + 0.05f * static_cast<float>(variant);
    // Each island's half width is 0.4 w: the outer ones end inside the cell.
    const float centres[3][3] = {{0.2f, 0.55f, 0.85f}, {0.12f, 0.4f, 0.78f}, {0.3f, 0.6f, 0.86f}};
    // The remainder keeps the row index within the table for any digit that Variant returns.
    for (float c : centres[variant % 3]) {
        const float hw = w * 0.4f;
        // The rock tapers to an uneven point below; the two grass boxes come after it and hide its
        // flat top edge.
        p.Poly({{c - hw, 0.55f}, {c + hw, 0.55f}, {c + hw * 0.3f, 0.02f}, {c - hw * 0.4f, 0.08f}}, Earth);
        p.Box(c - hw, 0.45f, c + hw, 0.8f, GrassDark, 0.5f);
        p.Box(c - hw, 0.55f, c + hw, 0.85f, Grass, 0.5f);
        p.Oval(c - hw * 0.5f, 0.78f, 0.012f, 0.12f, {1, 0.95f, 0.5f, 1});
    }
}

// The shaft the cabin runs in: a dark channel between two guide rails with thin ties.
// Nothing in it is shaped like a car, so only the cabin reads as the elevator; the last
// unlocked floor's piece ends on the shaft's floor.
void LiftWay(const Painter& p, bool end) {
    const Painter plain = p.Untinted();
    plain.Box(0.05f, 0, 0.95f, 1, {0.15f, 0.11f, 0.17f, 0.8f});
    // The rails run the full height of the piece, so pieces stacked without a gap form one
    // unbroken pair.
    for (float u : {0.1f, 0.9f}) plain.Box(u - 0.03f, 0, u + 0.03f, 1, Shade(Steel, 0.8f));
    for (float v : {0.2f, 0.6f}) plain.Box(0.07f, v, 0.13f, v + 0.02f, StoneDark);
    for (float v : {0.2f, 0.6f}) plain.Box(0.87f, v, 0.93f, v + 0.02f, StoneDark);
    // Drawn last, so that the shaft's floor covers the lower ends of the rails.
    if (end) plain.Box(0.02f, 0, 0.98f, 0.06f, Shade(StoneDark, 0.6f));
}

// Draws a person facing right, from the ground up: shadow, legs, body, arm, head and hat. Later
// parts overlap earlier ones, so the order matters. The swing is a function of the painter's time
// alone, so nothing is stored between frames, and figures sharing a time walk in step.
void Figure(const Painter& p, engine::Color shirt, engine::Color hat, bool walking, bool pushing) {
    const float t = static_cast<float>(p.Time());
    const float step = walking ? std::sin(t * 10) : 0;
    // The absolute value lifts the body twice per full leg swing, by at most 0.03 of the height,
    // when the legs are furthest apart. Shadow and legs leave bob out, so the feet stay on the
    // ground.
    const float bob = walking ? std::fabs(step) * 0.03f : 0;
    p.Oval(0.5f, 0.04f, 0.35f, 0.04f, Shadow);
    // Stroke takes its width in pixels, so it is scaled by the node's width: 14 pixels on a figure
    // 100 wide. The two legs use step with opposite signs and so swing against each other.
    p.Stroke({0.42f, 0.3f}, {0.42f + 0.12f * step, 0.05f}, 0.14f * p.PixelWidth(), Ink);
    p.Stroke({0.58f, 0.3f}, {0.58f - 0.12f * step, 0.05f}, 0.14f * p.PixelWidth(), Ink);
    p.Box(0.25f, 0.28f + bob, 0.75f, 0.66f + bob, shirt, 0.35f);
    // A pushing arm reaches almost to the right edge of the rectangle, where the thing being
    // pushed is expected; otherwise it ends just in front of the body.
    const float armEnd = pushing ? 0.98f : 0.7f;
    p.Stroke({0.6f, 0.55f + bob}, {armEnd, 0.45f + bob}, 0.12f * p.PixelWidth(), Skin);
    p.Oval(0.5f, 0.78f + bob, 0.2f, 0.12f, Skin);
    p.Oval(0.56f, 0.79f + bob, 0.03f, 0.02f, Ink);
    p.Box(0.28f, 0.84f + bob, 0.72f, 0.94f + bob, hat, 0.5f);
    p.Box(0.22f, 0.83f + bob, 0.82f, 0.87f + bob, Shade(hat, 0.8f), 0.5f);
}

// A figure that stands still, with a tie drawn over the shirt. The suit repeats every three
// variants: 0 is blue, 1 violet, 2 red, and 5 is red again.
void Manager(const Painter& p, int variant) {
    const engine::Color suits[] = {Blue, Violet, Red};
    Figure(p, suits[variant % 3], Gold, false, false);
    p.Poly({{0.5f, 0.64f}, {0.46f, 0.5f}, {0.5f, 0.36f}, {0.54f, 0.5f}}, Red);  // tie
}

void ManagerBadge(const Painter& p) {
    p.Oval(0.5f, 0.5f, 0.5f, 0.5f, GoldDark);
    p.Oval(0.5f, 0.5f, 0.42f, 0.42f, kWhite);
    p.Oval(0.5f, 0.45f, 0.2f, 0.2f, Skin);
    p.Box(0.28f, 0.55f, 0.72f, 0.72f, Gold, 0.5f);
}

// The ground of the surface beside the shaft's mouth, with the cart's rails; a post at
// its left end frames the mouth.
void TopCell(const Painter& p) {
    const Painter plain = p.Untinted();
    // The layers overlap and later ones win: earth shows up to 0.75, dark grass from there to
    // 0.85, and light grass above that. The overlaps leave no gap at the seams.
    plain.Box(0, 0, 1, 0.875f, Earth);
    plain.Box(0, 0.75f, 1, 0.95f, GrassDark);
    plain.Box(0, 0.85f, 1, 1, Grass);
    plain.Box(0.05f, 0.2f, 0.96f, 0.3f, StoneDark, 0.5f);  // the cart's rails
    plain.Box(0, 0, 0.02f, 1, WoodDark);
}

void Storage(const Painter& p) {
    p.Oval(0.5f, 0.06f, 0.45f, 0.05f, Shadow);
    p.Box(0.1f, 0.05f, 0.9f, 0.75f, Steel, 0.2f);
    p.Box(0.1f, 0.05f, 0.3f, 0.75f, Shade(Steel, 0.85f), 0.2f);
    // The oval is centred on the body's top edge, so its upper half forms a dome and its lower
    // half covers the box's rounded corners.
    p.Oval(0.5f, 0.75f, 0.4f, 0.16f, Shade(Steel, 1.1f));
    for (float v : {0.25f, 0.5f}) p.Box(0.1f, v - 0.02f, 0.9f, v + 0.02f, StoneDark);
    p.Box(0.35f, 0.3f, 0.65f, 0.55f, Gold, 0.3f);
    p.Oval(0.5f, 0.42f, 0.07f, 0.08f, GoldDark);
}

void Warehouse(const Painter& p) {
    p.Oval(0.5f, 0.06f, 0.47f, 0.05f, Shadow);
    p.Box(0.08f, 0.05f, 0.92f, 0.62f, {0.96f, 0.86f, 0.7f, 1}, 0.06f);
    p.Poly({{0.02f, 0.6f}, {0.5f, 0.95f}, {0.98f, 0.6f}}, Red);
    // The lighter roof is a smaller triangle on the same base line, which leaves the darker red as
    // a border along both slopes.
    p.Poly({{0.1f, 0.6f}, {0.5f, 0.88f}, {0.9f, 0.6f}}, Shade(Red, 1.15f));
    p.Box(0.36f, 0.05f, 0.64f, 0.42f, WoodDark, 0.15f);
    p.Box(0.39f, 0.05f, 0.61f, 0.39f, Wood, 0.15f);
    for (float u : {0.18f, 0.82f}) p.Box(u - 0.07f, 0.3f, u + 0.07f, 0.46f, SkyHigh, 0.15f);
}

// The wheels are nodes of their own, turned by the cart's wheel spinner.
void Cart(const Painter& p) {
    p.Oval(0.5f, 0.05f, 0.48f, 0.05f, Shadow);
    p.Poly({{0.02f, 0.9f}, {0.98f, 0.9f}, {0.86f, 0.25f}, {0.14f, 0.25f}}, StoneDark);
    p.Poly({{0.07f, 0.84f}, {0.93f, 0.84f}, {0.83f, 0.3f}, {0.17f, 0.3f}}, Stone);
    p.Box(0.02f, 0.82f, 0.98f, 0.92f, Shade(StoneDark, 0.8f), 0.4f);
}

void Rope(const Painter& p) { p.Untinted().Box(0.3f, 0, 0.7f, 1, {0.45f, 0.32f, 0.2f, 1}); }

void Elevator(const Painter& p) {
    p.Box(0.04f, 0.02f, 0.96f, 0.8f, StoneDark, 0.1f);
    p.Box(0.1f, 0.08f, 0.9f, 0.74f, {0.3f, 0.22f, 0.3f, 1}, 0.08f);
    // The bars are drawn before the gold beams, so the lower beam hides their bottom ends and the
    // upper one starts where they stop.
    for (float u : {0.3f, 0.5f, 0.7f}) p.Box(u - 0.015f, 0.08f, u + 0.015f, 0.74f, Steel);
    p.Box(0.02f, 0.0f, 0.98f, 0.1f, Gold, 0.3f);
    p.Box(0.02f, 0.74f, 0.98f, 0.82f, Gold, 0.3f);
}

void BasketCover(const Painter& p) {
    p.Box(0, 0, 1, 1, {1.0f, 0.62f, 0.18f, 1}, 0.5f);
    // The highlight is left untinted to stay white, while the cover itself takes the node's tint.
    p.Untinted().Box(0.05f, 0.5f, 0.95f, 0.85f, {1, 1, 1, 0.3f}, 0.5f);
}

void Wheel(const Painter& p, const ArtContext& art) {
    const auto& e = art.node.transform.localEuler;
    // A spinner turns it about x or y (its axle); a z turn already turns the node itself.
    const float turn = e.x + e.y;
    p.Oval(0.5f, 0.5f, 0.5f, 0.5f, Ink);
    p.Oval(0.5f, 0.5f, 0.42f, 0.42f, Wood);
    // Each bar crosses the whole wheel, so three of them 60 degrees apart look like six spokes.
    // The picture therefore repeats every 60 degrees of turn.
    for (int i = 0; i < 3; ++i) p.OvalTurned(0.5f, 0.5f, 0.4f, 0.05f, turn + 60.0f * static_cast<float>(i), WoodDark);
    p.Oval(0.5f, 0.5f, 0.12f, 0.12f, Gold);
}

void Ground(const Painter& p) {
    const Painter plain = p.Untinted();
    plain.Box(0, 0, 1, 1, Earth);
    plain.Box(0, 0.8f, 1, 1, GrassDark);
    plain.Box(0, 0.86f, 1, 1, Grass);
    for (float u : {0.1f, 0.35f, 0.62f, 0.88f}) plain.Oval(u, 0.45f, 0.03f, 0.1f, Shade(Earth, 0.8f));
}

// A gentle mound that stays inside its rectangle.
void Hill(const Painter& p) {
    // The outline is symmetric about the middle and scales with top. Drawing it at full height and
    // then at 0.8 leaves a darker rim of grass above the lighter mound.
    auto mound = [&](float top, engine::Color c) {
        p.Poly({{0, 0},
                {0.1f, top * 0.55f},
                {0.25f, top * 0.9f},
                {0.4f, top},
                {0.6f, top},
                {0.75f, top * 0.9f},
                {0.9f, top * 0.55f},
                {1, 0}},
               c);
    };
    mound(1.0f, GrassDark);
    mound(0.8f, Grass);
}

void BlobShadow(const Painter& p, int frame) {
    // The size goes 1, 1.05, 1.1, 1.05 over frames 0 to 3 and then repeats. At its largest the
    // horizontal radius is 0.45 * 1.1 = 0.495, still inside the rectangle.
    const float breathe = 1 + 0.05f * static_cast<float>(frame % 4 == 1 || frame % 4 == 3 ? 1 : frame % 4 == 2 ? 2 : 0);
    p.Untinted().Oval(0.5f, 0.5f, 0.45f * breathe, 0.4f * breathe, {0, 0, 0, 0.25f});
}

}  // namespace

// Picks the drawing by picture name and reports whether it knew the name; on false nothing has
// been drawn, so a caller can try elsewhere. The order of the tests matters where prefixes are
// used: the "manager_" test has to exclude the badge and the elevator manager by name, or they
// would be drawn as numbered managers. A new name beginning with a tested prefix needs the same
// care.
bool DrawPlayfieldPicture(const Painter& p, const ArtContext& art) {
    const std::string_view n = art.picture;
    if (n == "floor_back" || n == "floor_bg")
        FloorBack(p, art);
    else if (n == "cell_locked")
        Cell(p, false);
    else if (n == "cell_unlocked")
        Cell(p, true);
    else if (n.starts_with("island_"))
        Island(p, Variant(n));
    else if (n == "liftway" || n == "lift_shaft")
        LiftWay(p, false);
    else if (n == "liftway_end" || n == "lift_shaft_end")
        LiftWay(p, true);
    else if (n.starts_with("manager_") && n != "manager_badge" && n != "manager_elevator")
        Manager(p, Variant(n));
    else if (n == "manager" || n == "manager_elevator")
        Manager(p, 2);
    else if (n == "manager_badge")
        ManagerBadge(p);
    else if (n == "top_cell")
        TopCell(p);
    else if (n == "storage")
        Storage(p);
    else if (n == "warehouse")
        Warehouse(p);
    else if (n == "cart")
        Cart(p);
    else if (n == "pusher")
        Figure(p, Blue, Gold, Walking(art), true);
    else if (n == "pusher_manager")
        Figure(p, Violet, Gold, Walking(art), true);
    else if (n == "rope")
        Rope(p);
    else if (n == "elevator")
        Elevator(p);
    else if (n == "basket_cover")
        BasketCover(p);
    else if (n == "wheel")
        Wheel(p, art);
    else if (n == "ground")
        Ground(p);
    else if (n == "hill")
        Hill(p);
    else if (n == "worker_icon")
        ManagerBadge(p);
    else if (n.starts_with("shadow_"))
        BlobShadow(p, Variant(n));
    else
        return false;
    return true;
}

}  // namespace frontend
