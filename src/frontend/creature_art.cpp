// The creatures: one look per product id, posed by the animator's state.
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/ui.h"
#include "frontend/art.h"
#include "frontend/palette.h"

namespace frontend {

namespace {

using namespace palette;

// Scrambles the bits so that neighbouring ids get unrelated looks; the unsigned arithmetic wraps,
// and equal input gives equal output.
std::uint32_t Mix32(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// Offsets added to the resting figure, in the same picture units as its coordinates where they
// move it; wing, legSwing and pick are scaled in Creature.
struct Pose {
    float bob = 0, lean = 0, legSwing = 0, wing = 0, breathe = 0, pick = -1;  // pick < 0: no pick
};

// Derives the pose from the state's name and the time spent in it, storing nothing between frames.
// Without an animator the creature idles on the painter's clock.
Pose PoseFor(const engine::Animator* animator, double time) {
    Pose pose;
    const std::string state = animator ? animator->CurrentState() : "Idle";
    const float t = static_cast<float>(animator ? animator->StateTime() : time);
    // Tested first, so a set Walk flag wins even while the state is Attack.
    if (state == "Walk" || (animator && animator->GetBool("Walk"))) {
        // The absolute value gives two bounces for each full leg cycle, one per step.
        pose.bob = std::fabs(std::sin(t * 9)) * 0.05f;
        pose.legSwing = std::sin(t * 9);
        pose.wing = std::sin(t * 14) * 0.5f;
    } else if (state == "Attack") {
        // One sine drives lean, pick and wing, which keeps them in step.
        const float swing = std::sin(t * 8);
        pose.lean = 0.04f * swing;
        // Moves the sine from -1..1 to 0..1, so it is never negative here and Creature draws the
        // pick.
        pose.pick = 0.5f + 0.5f * swing;
        pose.wing = 0.2f * swing;
    } else {
        pose.breathe = std::sin(t * 2.5f) * 0.025f;
        pose.wing = std::sin(t * 2.5f) * 0.25f;
    }
    return pose;
}

// Paints from back to front, so the order of the calls decides what covers what. Coordinates are
// fractions of the picture with y pointing up; stroke widths are in pixels, hence the factor
// PixelHeight.
void Creature(const Painter& p, const CreatureLook& look, const Pose& pose) {
    const float b = pose.bob, l = pose.lean;
    // Chubby 0 to 1 widens the body from 0.27 to 0.35. The other parts are placed from bodyW and
    // bodyH, so they follow it.
    const float bodyW = 0.27f + 0.08f * look.chubby, bodyH = 0.22f + 0.05f * look.chubby + pose.breathe;
    const float bx = 0.45f + l, by = 0.36f + b;
    p.Oval(0.47f, 0.06f, 0.34f, 0.05f, Shadow);
    // Tail, behind.
    p.Stroke({bx - bodyW * 0.7f, by - 0.02f}, {0.08f, by + 0.1f + 0.15f * look.tail}, 0.09f * p.PixelHeight(),
             Shade(look.body, 0.85f));
    // The tip repeats the tail's end height, by + 0.1 + 0.15 * tail, within its corners; change
    // the two together.
    p.Poly({{0.02f, by + 0.16f + 0.15f * look.tail},
            {0.1f, by + 0.02f + 0.15f * look.tail},
            {0.13f, by + 0.2f + 0.15f * look.tail}},
           look.horn);
    // Far wing.
    if (look.wings) {
        // A smaller flap than the near wing's 0.15, and a darker shade, set this wing further
        // back.
        const float w = pose.wing * 0.12f;
        p.Poly({{bx - 0.05f, by + 0.12f}, {bx - 0.25f, by + 0.42f + w}, {bx + 0.08f, by + 0.22f}},
               Shade(look.wing, 0.8f));
    }
    // Legs.
    for (int i = 0; i < 2; ++i) {
        const float x = bx - bodyW * 0.45f + static_cast<float>(i) * bodyW * 0.9f;
        // Opposite signs make one leg go forward as the other goes back.
        const float swing = (i == 0 ? 1 : -1) * pose.legSwing * 0.05f;
        // The foot stays at 0.06 while the top follows by, so the legs stretch with the bob and do
        // not leave the ground.
        p.Box(x - 0.045f + swing, 0.06f, x + 0.045f + swing, by - 0.05f, Shade(look.body, 0.8f), 0.45f);
    }
    // Body and belly.
    p.Oval(bx, by, bodyW, bodyH, look.body);
    p.Oval(bx + 0.04f, by - bodyH * 0.2f, bodyW * 0.65f, bodyH * 0.6f, look.belly);
    for (int i = 0; i < look.spikes; ++i) {
        // Spikes start half a body width behind the middle and go forward in steps of 0.3: four of
        // them sit at -0.5, -0.2, 0.1 and 0.4 of bodyW.
        const float sx = bx - bodyW * 0.5f + static_cast<float>(i) * bodyW * 0.3f;
        const float sy = by + bodyH * 0.86f;
        p.Poly({{sx - 0.04f, sy}, {sx, sy + 0.09f}, {sx + 0.04f, sy}}, look.horn);
    }
    // Near wing.
    if (look.wings) {
        const float w = pose.wing * 0.15f;
        p.Poly({{bx, by + 0.1f}, {bx - 0.16f, by + 0.48f + w}, {bx + 0.2f, by + 0.2f}}, look.wing);
        p.Poly({{bx, by + 0.1f}, {bx - 0.1f, by + 0.36f + w}, {bx + 0.1f, by + 0.16f}}, Shade(look.wing, 1.2f));
    }
    // Head and neck.
    const float hx = bx + bodyW * 0.95f + l, hy = by + bodyH + 0.1f;
    p.Stroke({bx + bodyW * 0.5f, by + bodyH * 0.4f}, {hx - 0.03f, hy - 0.05f}, 0.13f * p.PixelHeight(), look.body);
    // Drawn before the head, which then covers their bases.
    for (int i = 0; i < look.horns; ++i) {
        const float hxo = hx - 0.06f + static_cast<float>(i) * 0.07f;
        p.Poly({{hxo - 0.03f, hy + 0.1f}, {hxo - 0.06f, hy + 0.26f}, {hxo + 0.03f, hy + 0.11f}}, look.horn);
    }
    p.Oval(hx, hy, 0.16f, 0.14f, look.body);
    p.Oval(hx + 0.1f, hy - 0.04f, 0.09f, 0.07f, look.belly);  // snout
    p.Oval(hx + 0.15f, hy - 0.02f, 0.012f, 0.012f, Ink);
    // White, iris and glint must stay in this order, each on top of the last.
    p.Oval(hx + 0.02f, hy + 0.04f, 0.05f, 0.055f, {1, 1, 1, 1});
    p.Oval(hx + 0.035f, hy + 0.035f, 0.028f, 0.035f, look.eye);
    p.Oval(hx + 0.042f, hy + 0.05f, 0.01f, 0.012f, {1, 1, 1, 1});
    p.Oval(hx - 0.05f, hy - 0.05f, 0.03f, 0.02f, {1, 0.5f, 0.6f, 0.45f});  // cheek
    // The pick while working.
    if (pose.pick >= 0) {
        // Handle angle in radians, from -0.9 (pointing down) at pick 0 to 0.5 (raised) at pick 1.
        const float a = -0.9f + 1.4f * pose.pick;
        const Point grip{hx + 0.02f, by + 0.05f};
        const Point head{grip.x + 0.26f * std::cos(a), grip.y + 0.3f * std::sin(a)};
        p.Stroke(grip, head, 0.035f * p.PixelHeight(), Wood);
        // The metal head runs at right angles to the handle, 0.08 to either side of its end.
        p.Stroke({head.x - 0.08f * std::sin(a), head.y + 0.08f * std::cos(a)},
                 {head.x + 0.08f * std::sin(a), head.y - 0.08f * std::cos(a)}, 0.04f * p.PixelHeight(), Steel);
    }
}

// Sparks where the pick strikes: only while mining, brightest as the pick comes down.
void AttackSpark(const Painter& p, const engine::Animator* animator) {
    if (!animator || animator->CurrentState() != "Attack") return;
    // Same rate as the swing in PoseFor but reversed, so strike is 1 - pick: with the pick at 0.2
    // it is 0.8.
    const float strike = 0.5f - 0.5f * std::sin(static_cast<float>(animator->StateTime()) * 8);
    if (strike < 0.35f) return;
    const engine::Color c{1, 0.9f, 0.45f, strike};
    p.Poly({{0.5f, 1}, {0.6f, 0.6f}, {1, 0.5f}, {0.6f, 0.4f}, {0.5f, 0}, {0.4f, 0.4f}, {0, 0.5f}, {0.4f, 0.6f}}, c);
    p.Oval(0.5f, 0.5f, 0.14f, 0.14f, {1, 1, 1, strike});
}

}  // namespace

// Depends on nothing but the id, so a creature looks the same wherever it is drawn. The traits are
// read from different positions of one hash; changing a shift or the multiplier changes existing
// creatures.
CreatureLook LookFor(int productId) {
    const std::uint32_t h = Mix32(static_cast<std::uint32_t>(productId) * 2654435761U);
    const float hue = static_cast<float>(h % 360) / 360.0f;
    CreatureLook look;
    // Saturation takes one of three values: 0.5, 0.6 or 0.7.
    look.body = engine::Color::FromHSV(hue, 0.5f + 0.2f * static_cast<float>((h >> 9) % 3) / 2, 0.88f);
    look.belly = engine::Color::FromHSV(hue + 0.1f, 0.25f, 1.0f);
    look.wing = engine::Color::FromHSV(hue - 0.06f, 0.62f, 0.75f);
    look.horn = engine::Color::FromHSV(0.12f, 0.25f, 0.98f);
    // Half a turn round the colour wheel from the body, so the eye stands out.
    look.eye = engine::Color::FromHSV(hue + 0.5f, 0.7f, 0.35f);
    look.horns = static_cast<int>((h >> 12) % 3);
    // Wings are missing when both of these bits are zero, one hash value in four.
    look.wings = (h >> 14) % 4 != 0;
    look.chubby = static_cast<float>((h >> 16) % 100) / 100.0f;
    look.tail = static_cast<float>((h >> 20) % 100) / 100.0f;
    look.spikes = static_cast<int>((h >> 24) % 5);
    return look;
}

// Returns false for names it does not know, which lets DrawPicture try the next group.
bool DrawCreaturePicture(const Painter& p, const ArtContext& art) {
    const std::string_view n = art.picture;
    if (n == "attack_spark") {
        AttackSpark(p, art.animator);
        return true;
    }
    // The model's picture, or a picture path of the creature folders ("Animal/Icon/i2808",
    // "Animal/2808/2808b"): the first number in it is the product id.
    const bool path = n.starts_with("Animal/");
    if (n != "dragon" && !n.starts_with("dragon_") && !path) return false;
    int id = 2808;  // the start creature stands in for a model without an id
    // Parsing stops at the first character that is not a digit: "Animal/2808/2808b" gives 2808.
    // With no digit, or a number too large for int, id keeps its default.
    if (const auto digit = n.find_first_of("0123456789"); digit != std::string_view::npos)
        std::from_chars(n.data() + digit, n.data() + n.size(), id);
    Creature(p, LookFor(id), PoseFor(art.animator, p.Time()));
    return true;
}

}  // namespace frontend
