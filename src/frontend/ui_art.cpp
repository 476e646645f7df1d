// Pictures of the interface: cards, buttons, bars, icons and backgrounds.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/player_settings.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "frontend/art.h"
#include "frontend/palette.h"

namespace frontend {

namespace {

using namespace palette;

constexpr engine::Color kWhite{1, 1, 1, 1};

// A corner radius set on the art wins and is in pixels. Otherwise it is a fraction of the shorter
// side: 0.3 on a 200 by 100 pixel box gives 30 pixels.
float Radius(const Painter& p, const ArtContext& art, float fallbackFraction) {
    return art.cornerRadiusPx > 0 ? art.cornerRadiusPx : fallbackFraction * std::min(p.PixelWidth(), p.PixelHeight());
}

void Panel(const Painter& p, const ArtContext& art) {
    const float r = Radius(p, art, 0.06f);
    // ShadowBox gets its rounding as a fraction of the shorter side, so the pixel radius is
    // converted back. The floor of 1 keeps a collapsed box from dividing by zero.
    const float rf = r / std::max(1.0f, std::min(p.PixelWidth(), p.PixelHeight()));
    p.ShadowBox(0, 0, 1, 1, rf, 0.3f);
    p.BoxPx(0, 0, 1, 1, kWhite, r);
    // The gloss is painted untinted, so it stays white whatever colour the card takes from the
    // node.
    p.Untinted().BoxPx(0.015f, 0.9f, 0.985f, 0.985f, {1, 1, 1, 0.18f}, r * 0.8f);
}

// A panel's framed window: a violet card with a lighter inset and a gold rim.
void Window(const Painter& p, const ArtContext& art) {
    const float r = Radius(p, art, 0.07f);
    const float rf = r / std::max(1.0f, std::min(p.PixelWidth(), p.PixelHeight()));
    p.ShadowBox(0, 0, 1, 1, rf, 0.4f);
    // Painted from back to front: the gold covers the whole box and the violet card is inset by
    // 1.2 percent on each side, so what stays uncovered is the rim.
    p.BoxPx(0, 0, 1, 1, GoldDark, r);
    p.BoxPx(0.012f, 0.012f, 0.988f, 0.988f, {0.36f, 0.22f, 0.56f, 1}, r * 0.9f);
    p.BoxPx(0.04f, 0.04f, 0.96f, 0.8f, {0.46f, 0.3f, 0.68f, 1}, r * 0.6f);
    p.Untinted().BoxPx(0.03f, 0.86f, 0.97f, 0.975f, {1, 1, 1, 0.12f}, r * 0.6f);
}

void Header(const Painter& p) {
    // The two ribbon tails, each with a notch cut into its outer edge. They reach inward to 0.08
    // and 0.92 while the body spans 0.05 to 0.95, so the body must be drawn later to cover their
    // inner ends.
    p.Poly({{0, 0.15f}, {0.08f, 0.15f}, {0.08f, 0.85f}, {0, 0.85f}, {0.04f, 0.5f}}, Shade(kWhite, 0.7f));
    p.Poly({{1, 0.15f}, {0.92f, 0.15f}, {0.92f, 0.85f}, {1, 0.85f}, {0.96f, 0.5f}}, Shade(kWhite, 0.7f));
    p.ShadowBox(0.05f, 0, 0.95f, 1, 0.3f);
    p.Box(0.05f, 0, 0.95f, 1, kWhite, 0.3f);
    p.Untinted().Box(0.07f, 0.55f, 0.93f, 0.9f, {1, 1, 1, 0.2f}, 0.5f);
}

void Button(const Painter& p, const ArtContext& art) {
    const float r = Radius(p, art, 0.3f);
    const float rf = r / std::max(1.0f, std::min(p.PixelWidth(), p.PixelHeight()));
    p.ShadowBox(0, 0, 1, 1, rf);
    // The darker slab fills the box and the bright face starts a tenth of the way up, so the strip
    // left at the bottom reads as the button's thickness.
    p.BoxPx(0, 0, 1, 1, Shade(kWhite, 0.72f), r);
    p.BoxPx(0, 0.1f, 1, 1, kWhite, r);
    p.Untinted().BoxPx(0.06f, 0.58f, 0.94f, 0.92f, {1, 1, 1, 0.22f}, r * 0.7f);
}

void Bar(const Painter& p, const ArtContext& art) {
    const auto* image = art.node.GetComponent<engine::Image>();
    // Without an Image component the bar is drawn full and horizontal.
    const float fill = image ? std::clamp(image->fillAmount, 0.0f, 1.0f) : 1.0f;
    const bool vertical = image && image->fillMethod == engine::FillMethod::Vertical;
    const Painter plain = p.Untinted();
    plain.Box(0, 0, 1, 1, {0.12f, 0.08f, 0.2f, 0.55f}, 0.5f);
    // An empty bar stops at its track; going on would give a horizontal one the minimum pill below
    // and show progress at zero.
    if (fill <= 0) return;
    const float in = 0.08f;
    // A fill shorter than its own rounding would look like a dot; keep a pill's width.
    const float minSpan = vertical ? 0 : std::min(1.0f, p.PixelHeight() / std::max(1.0f, p.PixelWidth()));
    if (vertical) {
        p.Box(in, in, 1 - in, in + (1 - 2 * in) * fill, kWhite, 0.5f);
    } else {
        // On a 200 by 20 pixel bar minSpan is 0.1 and the inner track is 0.84 wide, so a fill of
        // 0.05 ends at 0.08 + max(0.084, 0.042) = 0.164. The minimum is scaled by the inner width
        // too, so end never passes the inset.
        const float end = in + std::max(minSpan * (1 - 2 * in), (1 - 2 * in) * fill);
        p.Box(in, in, end, 1 - in, kWhite, 0.5f);
        plain.Box(in + 0.01f, 0.55f, end - 0.01f, 1 - in - 0.06f, {1, 1, 1, 0.3f}, 0.5f);
    }
}

// The radius r is a fraction of the box's width. Multiplying by the aspect gives the matching
// fraction of its height, which keeps the coin round: in a 200 by 100 box r = 0.38 gives rv =
// 0.76, both 76 pixels.
void Coin(const Painter& p, float cu, float cv, float r) {
    const float aspect = p.PixelWidth() / std::max(1.0f, p.PixelHeight());
    const float rv = r * aspect;
    // The dark disc sits a little lower than the gold one, so it shows beneath as the coin's edge.
    p.Oval(cu, cv - rv * 0.12f, r, rv, GoldDark);
    p.Oval(cu, cv, r, rv, Gold);
    p.Oval(cu, cv, r * 0.7f, rv * 0.7f, GoldDark);
    p.Oval(cu, cv, r * 0.6f, rv * 0.6f, Gold);
    p.Box(cu - r * 0.12f, cv - rv * 0.35f, cu + r * 0.12f, cv + rv * 0.35f, GoldDark, 0.5f);
    p.OvalTurned(cu - r * 0.35f, cv + rv * 0.38f, r * 0.2f, rv * 0.1f, -35, {1, 1, 1, 0.7f});
}

// Income: a coin with a rising arrow beside it.
void Income(const Painter& p) {
    Coin(p, 0.4f, 0.45f, 0.38f);
    p.Poly({{0.82f, 0.98f}, {0.6f, 0.66f}, {1.0f, 0.66f}}, Green);
    p.Box(0.74f, 0.3f, 0.9f, 0.68f, Green);
}

void CoinPile(const Painter& p) {
    // Listed from the bottom row up, three coins, then two, then one; the drawing order lets each
    // higher row overlap the one below it.
    const float spots[][3] = {{0.2f, 0.2f, 0.17f},   {0.45f, 0.18f, 0.17f}, {0.72f, 0.2f, 0.17f},
                              {0.33f, 0.42f, 0.17f}, {0.6f, 0.42f, 0.17f},  {0.47f, 0.64f, 0.17f}};
    p.Oval(0.47f, 0.12f, 0.45f, 0.1f, Shadow);
    for (const auto& s : spots) Coin(p, s[0], s[1], s[2]);
}

void Gem(const Painter& p) {
    const engine::Color light{0.98f, 0.62f, 0.95f, 1}, mid = Pink, dark{0.62f, 0.22f, 0.72f, 1};
    // The facets rely on overlap: the narrower middle triangle covers the centre of the dark one,
    // leaving dark flanks, and the light facet does the same to the crown above.
    p.Poly({{0.5f, 0.02f}, {0.02f, 0.6f}, {0.98f, 0.6f}}, dark);
    p.Poly({{0.5f, 0.02f}, {0.3f, 0.6f}, {0.7f, 0.6f}}, mid);
    p.Poly({{0.02f, 0.6f}, {0.22f, 0.9f}, {0.78f, 0.9f}, {0.98f, 0.6f}}, mid);
    p.Poly({{0.3f, 0.6f}, {0.4f, 0.9f}, {0.6f, 0.9f}, {0.7f, 0.6f}}, light);
    p.OvalTurned(0.32f, 0.75f, 0.07f, 0.04f, -30, {1, 1, 1, 0.8f});
}

void Cash(const Painter& p) {
    const engine::Color bill{0.45f, 0.82f, 0.48f, 1}, dark{0.2f, 0.55f, 0.3f, 1};
    for (int i = 0; i < 3; ++i) {
        // Each later bill lies 0.1 higher and is 0.03 narrower at each end, covering most of the
        // one before. The emblem is drawn after the loop so that it lands on the last bill.
        const float o = 0.1f * static_cast<float>(i);
        p.Box(0.05f + o * 0.3f, 0.1f + o, 0.95f - o * 0.3f, 0.5f + o, dark, 0.12f);
        p.Box(0.07f + o * 0.3f, 0.13f + o, 0.93f - o * 0.3f, 0.48f + o, bill, 0.12f);
    }
    p.Oval(0.5f, 0.55f, 0.12f, 0.12f, dark);
    p.Oval(0.5f, 0.55f, 0.08f, 0.08f, bill);
}

void Key(const Painter& p) {
    p.Oval(0.28f, 0.6f, 0.24f, 0.24f, GoldDark);
    p.Oval(0.28f, 0.6f, 0.2f, 0.2f, Gold);
    p.Oval(0.28f, 0.6f, 0.08f, 0.08f, GoldDark);
    // The shaft starts at 0.45, inside the ring's outer edge at 0.52, so no gap shows where they
    // meet.
    p.Box(0.45f, 0.52f, 0.95f, 0.68f, Gold, 0.3f);
    p.Box(0.75f, 0.3f, 0.84f, 0.55f, Gold, 0.2f);
    p.Box(0.87f, 0.36f, 0.95f, 0.55f, Gold, 0.2f);
}

void Chest(const Painter& p) {
    p.ShadowBox(0.05f, 0.05f, 0.95f, 0.6f, 0.1f);
    p.Box(0.05f, 0.05f, 0.95f, 0.6f, Wood, 0.1f);
    // The lid begins at 0.55, below the body's top at 0.6, which hides the joint. The gold bands
    // come afterwards because they run across both.
    p.Box(0.05f, 0.55f, 0.95f, 0.9f, Shade(Wood, 1.15f), 0.35f);
    for (float u : {0.2f, 0.8f}) p.Box(u - 0.05f, 0.05f, u + 0.05f, 0.9f, GoldDark, 0.2f);
    p.Box(0.42f, 0.4f, 0.58f, 0.65f, Gold, 0.2f);
    p.Oval(0.5f, 0.5f, 0.03f, 0.04f, Ink);
}

void Lock(const Painter& p) {
    // The shackle is a box with a darker, smaller box as its opening. The gold body is drawn over
    // the lower part of both, up to 0.6, so their closed bottom edges do not show.
    p.Box(0.22f, 0.45f, 0.78f, 0.92f, StoneDark, 0.5f);
    p.Box(0.32f, 0.55f, 0.68f, 0.82f, Shade(StoneDark, 0.6f), 0.5f);
    p.ShadowBox(0.1f, 0.05f, 0.9f, 0.6f, 0.2f);
    p.Box(0.1f, 0.05f, 0.9f, 0.6f, Gold, 0.2f);
    p.Oval(0.5f, 0.38f, 0.07f, 0.08f, WoodDark);
    p.Box(0.47f, 0.18f, 0.53f, 0.36f, WoodDark, 0.4f);
}

void Arrow(const Painter& p, bool up) {
    // Pointing down it bobs, unless the player asked for reduced motion.
    const bool still = up || PlayerSettings::ReducedMotion();
    // The swing is 0.06 of the box's height either way, and one full bob takes 6.283 / 6, about
    // 1.05 units of Time().
    const float bob = still ? 0 : 0.06f * static_cast<float>(std::sin(p.Time() * 6));
    const engine::Color fill = up ? Green : Gold, rim = up ? Shade(Green, 0.7f) : GoldDark;
    // Draws the whole arrow enlarged by `grow` on its edges. Calling it first with 0.03 in the rim
    // colour and then with 0 in the fill colour leaves an outline. Head and shaft overlap slightly
    // so that no seam shows; the upward branch leaves out y because bob is 0 there.
    auto shape = [&](float grow, engine::Color c) {
        const float y = bob, g = grow;
        if (up) {
            p.Poly({{0.5f, 0.98f + g}, {0.02f - g, 0.5f - g}, {0.98f + g, 0.5f - g}}, c);
            p.Box(0.3f - g, 0.02f - g, 0.7f + g, 0.55f, c, 0.15f);
        } else {
            p.Poly({{0.5f, 0.02f + y - g}, {0.02f - g, 0.5f + y + g}, {0.98f + g, 0.5f + y + g}}, c);
            p.Box(0.3f - g, 0.45f + y, 0.7f + g, 0.98f + y + g, c, 0.15f);
        }
    };
    shape(0.03f, rim);
    shape(0, fill);
}

void Gear(const Painter& p) {
    const engine::Color metal{0.95f, 0.93f, 0.98f, 1}, hole{0.2f, 0.14f, 0.3f, 1};
    const float tooth = 0.16f * std::min(p.PixelWidth(), p.PixelHeight());
    for (int i = 0; i < 8; ++i) {
        // An eighth of a turn per tooth. The teeth run from radius 0.25 to 0.4, and the disc of
        // radius 0.3 drawn afterwards hides their inner ends.
        const float a = static_cast<float>(i) * 0.785398f;
        const float c = std::cos(a), s = std::sin(a);
        p.Stroke({0.5f + 0.25f * c, 0.5f + 0.25f * s}, {0.5f + 0.4f * c, 0.5f + 0.4f * s}, tooth, metal);
    }
    p.Oval(0.5f, 0.5f, 0.3f, 0.3f, metal);
    p.Oval(0.5f, 0.5f, 0.12f, 0.12f, hole);
}

void Close(const Painter& p) {
    p.ShadowBox(0, 0, 1, 1, 0.5f);
    p.Oval(0.5f, 0.5f, 0.5f, 0.5f, Shade(Red, 0.75f));
    // The face is smaller and raised, so the dark disc shows as a rim 0.1 deep at the bottom but
    // only 0.02 at the top.
    p.Oval(0.5f, 0.54f, 0.46f, 0.44f, Red);
    const float w = 0.12f * std::min(p.PixelWidth(), p.PixelHeight());
    p.Untinted().Stroke({0.3f, 0.3f}, {0.7f, 0.72f}, w, kWhite);
    p.Untinted().Stroke({0.3f, 0.72f}, {0.7f, 0.3f}, w, kWhite);
}

void Video(const Painter& p) {
    p.Box(0.02f, 0.15f, 0.98f, 0.85f, Violet, 0.25f);
    p.Box(0.06f, 0.5f, 0.94f, 0.8f, {1, 1, 1, 0.15f}, 0.4f);
    p.Poly({{0.38f, 0.3f}, {0.38f, 0.7f}, {0.7f, 0.5f}}, kWhite);
}

void Clock(const Painter& p) {
    p.Box(0.42f, 0.82f, 0.58f, 0.98f, StoneDark, 0.3f);
    p.Oval(0.5f, 0.45f, 0.45f, 0.43f, StoneDark);
    p.Oval(0.5f, 0.45f, 0.38f, 0.36f, kWhite);
    // Sine moves the hand sideways and cosine upward, so angle 0 points straight up and a growing
    // angle turns clockwise. A full turn takes about 3.14 units of Time().
    const float a = static_cast<float>(p.Time() * 2);
    p.Stroke({0.5f, 0.45f}, {0.5f + 0.28f * std::sin(a), 0.45f + 0.27f * std::cos(a)}, 0.06f * p.PixelWidth(), Red);
    p.Oval(0.5f, 0.45f, 0.05f, 0.05f, Ink);
}

void Ray(const Painter& p) {
    for (int i = 0; i < 12; ++i) {
        // Twelve wedges stand 30 degrees apart. Each spans 0.18 of a step to either side of its
        // middle, 10.8 degrees in all, leaving gaps of 19.2 degrees.
        const float a0 = 6.2831853f * (static_cast<float>(i) - 0.18f) / 12,
                    a1 = 6.2831853f * (static_cast<float>(i) + 0.18f) / 12;
        p.Poly({{0.5f, 0.5f},
                {0.5f + 0.5f * std::cos(a0), 0.5f + 0.5f * std::sin(a0)},
                {0.5f + 0.5f * std::cos(a1), 0.5f + 0.5f * std::sin(a1)}},
               {1, 0.95f, 0.7f, 0.35f});
    }
    p.Oval(0.5f, 0.5f, 0.2f, 0.2f, {1, 0.97f, 0.8f, 0.5f});
}

void Sparkle(const Painter& p) {
    const engine::Color c{1, 0.95f, 0.6f, 1};
    p.Poly({{0.5f, 1}, {0.6f, 0.6f}, {1, 0.5f}, {0.6f, 0.4f}, {0.5f, 0}, {0.4f, 0.4f}, {0, 0.5f}, {0.4f, 0.6f}}, c);
    p.Oval(0.5f, 0.5f, 0.12f, 0.12f, kWhite);
}

// The board's burst when a chest opens: a many-pointed golden star with a glow and
// glints, grown and faded by its tween.
void StarBurst(const Painter& p) {
    p.Untinted().Oval(0.5f, 0.5f, 0.48f, 0.48f, {1, 0.9f, 0.5f, 0.25f});
    // Each point is a four-cornered kite from the centre. Its two inner corners lie half a step to
    // either side of the tip, exactly where the neighbouring kites have theirs, so together they
    // close into one star. With 8 points a step is 45 degrees.
    auto star = [&](int points, float outer, float inner, float turn, engine::Color c) {
        for (int i = 0; i < points; ++i) {
            const float step = 6.2831853f / static_cast<float>(points);
            const float a = turn + step * static_cast<float>(i);
            p.Poly({{0.5f, 0.5f},
                    {0.5f + inner * std::cos(a - step / 2), 0.5f + inner * std::sin(a - step / 2)},
                    {0.5f + outer * std::cos(a), 0.5f + outer * std::sin(a)},
                    {0.5f + inner * std::cos(a + step / 2), 0.5f + inner * std::sin(a + step / 2)}},
                   c);
        }
    };
    star(8, 0.5f, 0.16f, 1.5707963f, Gold);
    // The extra 0.3926991 is half a step, 22.5 degrees, which places the small star's points
    // between those of the large one.
    star(8, 0.3f, 0.1f, 1.5707963f + 0.3926991f, GoldLight);
    p.Oval(0.5f, 0.5f, 0.12f, 0.12f, kWhite);
    for (const auto& g :
         {std::array<float, 3>{0.2f, 0.78f, 0.05f}, {0.82f, 0.25f, 0.04f}, {0.78f, 0.8f, 0.035f}, {0.16f, 0.3f, 0.03f}})
        p.Oval(g[0], g[1], g[2], g[2], kWhite);
}

// An opened slot of the board: a gold-rimmed tile lit from inside, the empty chest at
// its foot; the reward shows on top of it.
void OpenSlot(const Painter& p, const ArtContext& art) {
    const float r = Radius(p, art, 0.15f);
    const float rf = r / std::max(1.0f, std::min(p.PixelWidth(), p.PixelHeight()));
    p.ShadowBox(0, 0, 1, 1, rf, 0.25f);
    p.BoxPx(0, 0, 1, 1, GoldDark, r);
    p.BoxPx(0.04f, 0.04f, 0.96f, 0.96f, {0.62f, 0.46f, 0.86f, 1}, r * 0.85f);
    // Two translucent ovals share a centre, so the light is strongest where the smaller one lies
    // over the larger.
    p.Untinted().Oval(0.5f, 0.55f, 0.4f, 0.36f, {1, 0.95f, 0.7f, 0.35f});
    p.Untinted().Oval(0.5f, 0.55f, 0.24f, 0.22f, {1, 0.97f, 0.8f, 0.35f});
    // The chest, its lid thrown back.
    p.Poly({{0.3f, 0.3f}, {0.7f, 0.3f}, {0.74f, 0.5f}, {0.26f, 0.5f}}, WoodDark);
    p.Poly({{0.26f, 0.5f}, {0.74f, 0.5f}, {0.72f, 0.55f}, {0.28f, 0.55f}}, GoldDark);
    p.Box(0.3f, 0.08f, 0.7f, 0.3f, Wood, 0.1f);
    for (float u : {0.38f, 0.62f}) p.Box(u - 0.025f, 0.08f, u + 0.025f, 0.3f, GoldDark, 0.2f);
    // Drawn last of the chest's parts to cover the seam at 0.3 where the body meets the open lid.
    p.Box(0.3f, 0.27f, 0.7f, 0.31f, WoodDark);
    p.Untinted().BoxPx(0.06f, 0.82f, 0.94f, 0.93f, {1, 1, 1, 0.18f}, r * 0.5f);
}

// Bands are painted from the bottom up, as v = 0 is the lower edge. Each takes the colour at its
// own middle: with 24 bands the lowest uses t = 1/48 and the highest 47/48.
void Gradient(const Painter& p, engine::Color top, engine::Color bottom, int bands) {
    for (int i = 0; i < bands; ++i) {
        const float v0 = static_cast<float>(i) / static_cast<float>(bands),
                    v1 = static_cast<float>(i + 1) / static_cast<float>(bands);
        const float t = (v0 + v1) / 2;
        // The extra 0.002 makes a band reach under the next one, so rounding to pixels leaves no
        // line between them.
        p.Box(0, v0, 1, v1 + 0.002f, Mix(bottom, top, t));
    }
}

void SkyScene(const Painter& p) {
    Gradient(p, SkyHigh, Sky, 24);
    // One cycle covers 1.4 box widths. The remainder is taken before narrowing to float, so a
    // large clock value does not make the drift jerky.
    const float drift = static_cast<float>(std::fmod(p.Time() * 0.01, 1.4));
    for (const auto& c : {std::array<float, 3>{0.15f, 0.8f, 0.09f}, {0.62f, 0.88f, 0.07f}, {0.9f, 0.7f, 0.08f}}) {
        float u = c[0] + drift;
        // A cloud past 1.2 returns at -0.2. The widest one reaches about 0.13 from its centre, so
        // it is outside the box at both places and the jump is not seen.
        if (u > 1.2f) u -= 1.4f;
        p.Oval(u, c[1], c[2], c[2] * 0.5f, {1, 1, 1, 0.9f});
        p.Oval(u + c[2] * 0.7f, c[1] - 0.01f, c[2] * 0.7f, c[2] * 0.38f, {1, 1, 1, 0.9f});
        p.Oval(u - c[2] * 0.7f, c[1] - 0.015f, c[2] * 0.6f, c[2] * 0.32f, {1, 1, 1, 0.9f});
    }
    p.Box(0, 0, 1, 0.08f, Grass);
}

void LoadingBackground(const Painter& p) {
    Gradient(p, {0.16f, 0.1f, 0.32f, 1}, {0.45f, 0.25f, 0.5f, 1}, 32);
    const float stars[][2] = {{0.1f, 0.9f}, {0.3f, 0.8f},   {0.55f, 0.93f}, {0.8f, 0.85f},
                              {0.9f, 0.7f}, {0.18f, 0.68f}, {0.7f, 0.62f},  {0.42f, 0.72f}};
    for (const auto& s : stars) {
        // Brightness swings between 0.2 and 1. The star's horizontal position shifts the phase, so
        // the stars do not twinkle in step.
        const float tw = 0.6f + 0.4f * static_cast<float>(std::sin(p.Time() * 3 + s[0] * 20));
        // The unequal radii make a round dot when the box's width is about 0.57 of its height, as
        // on an upright phone screen.
        p.Oval(s[0], s[1], 0.006f, 0.0034f, {1, 1, 0.85f, tw});
    }
    // The centre lies on the bottom edge, so only the upper half of the oval shows, as a hill.
    p.Oval(0.5f, 0.0f, 0.8f, 0.22f, {0.2f, 0.12f, 0.3f, 1});
}

// Buttons built without a colour get one from what they do.
engine::Color ButtonColor(std::string_view name) {
    auto has = [name](std::string_view part) { return name.find(part) != std::string_view::npos; };
    // Matching is by case-sensitive substring and the first group that fits wins, so the order of
    // these lines matters: "Collect100x" is green, not pink. Short parts catch longer words too;
    // "Add" contains "Ad" and turns violet.
    if (has("Ad") || has("Video") || has("Watch")) return Violet;
    if (has("Close") || has("Cross") || has("Back") || has("Cancel")) return Red;
    if (has("LevelUp") || has("Upgrade")) return engine::Color{1.0f, 0.62f, 0.18f, 1};
    if (has("Unlock") || has("Claim") || has("Collect") || has("Ok")) return Green;
    if (has("Boost") || has("100x") || has("Wizard") || has("Jackpot") || has("Cash")) return Pink;
    return Blue;
}

// A bar built without colours still reads: a dark track and a green fill.
bool Uncoloured(const ArtContext& art) { return art.color.r == 1 && art.color.g == 1 && art.color.b == 1; }

void Track(const Painter& p, const ArtContext& art) {
    // Exactly white counts as no colour given, with alpha left out of the test. A coloured bar
    // paints white here so that the painter's tint supplies the colour.
    const engine::Color track = Uncoloured(art) ? engine::Color{0.14f, 0.09f, 0.22f, 1} : kWhite;
    p.Untinted().Box(0, 0, 1, 1, {0, 0, 0, 0.25f}, 0.5f);
    p.Box(0.01f, 0.06f, 0.99f, 0.94f, track, 0.5f);
}

void FillPill(const Painter& p, const ArtContext& art) {
    // Covers its whole box and, unlike Bar(), reads no fill amount.
    p.Box(0, 0, 1, 1, Uncoloured(art) ? Green : kWhite, 0.5f);
    p.Untinted().Box(0.02f, 0.55f, 0.98f, 0.88f, {1, 1, 1, 0.3f}, 0.5f);
}

void Strip(const Painter& p, engine::Color top, engine::Color body, bool lipAbove) {
    // Both parts are untinted, so the node's colour has no effect on a strip.
    const Painter plain = p.Untinted();
    plain.Box(0, 0, 1, 1, body);
    if (lipAbove)
        plain.Box(0, 0.92f, 1, 1, top);
    else
        plain.Box(0, 0, 1, 0.06f, top);
}

// A row of a list inside a panel: a card a shade lighter than the window.
void Row(const Painter& p) {
    p.ShadowBox(0.005f, 0.03f, 0.995f, 0.97f, 0.15f, 0.18f);
    // A dark card slightly larger than the face drawn over it, which leaves a thin border.
    p.Box(0.005f, 0.03f, 0.995f, 0.97f, {0.25f, 0.15f, 0.42f, 1}, 0.15f);
    p.Box(0.01f, 0.08f, 0.99f, 0.92f, {0.56f, 0.4f, 0.8f, 1}, 0.15f);
    p.Untinted().Box(0.02f, 0.55f, 0.98f, 0.88f, {1, 1, 1, 0.1f}, 0.3f);
}

void Cloud(const Painter& p) {
    // The lobes are slightly translucent, so the cloud is a little denser where they overlap.
    const engine::Color white{1, 1, 1, 0.92f};
    p.Oval(0.5f, 0.4f, 0.35f, 0.3f, white);
    p.Oval(0.3f, 0.35f, 0.25f, 0.25f, white);
    p.Oval(0.7f, 0.35f, 0.25f, 0.24f, white);
    p.Oval(0.45f, 0.62f, 0.22f, 0.3f, white);
}

void AmountBack(const Painter& p) { p.Untinted().Box(0, 0, 1, 1, {0.1f, 0.06f, 0.16f, 0.6f}, 0.5f); }

}  // namespace

// Picks the drawing by exact, case-sensitive name, except for the "button_" prefix, which is
// tested first. Returns false, having drawn nothing, when no name fits. The whole-screen "Back"
// button also draws nothing but returns true, since its name is a known one; a new picture needs
// its own branch before the last else.
bool DrawUiPicture(const Painter& p, const ArtContext& art) {
    const std::string_view n = art.picture;
    if (n.starts_with("button_") && n.ends_with("Back")) {
        // A whole-screen close button behind a panel's window: the backdrop shows it.
    } else if (n.starts_with("button_")) {
        // Dropping the 7 characters of "button_" leaves the name that chooses the colour. The new
        // painter keeps the target, placement and time but replaces the tint with that colour
        // times the art's own, so a white node shows the chosen colour unchanged.
        const Painter colored(p.Target(), p.PlacementOf(), Multiply(ButtonColor(n.substr(7)), art.color), p.Time());
        Button(colored, art);
    } else if (n == "panel")
        Panel(p, art);
    else if (n == "panel_window")
        Window(p, art);
    else if (n == "panel_backdrop")
        p.Box(0, 0, 1, 1, kWhite);
    else if (n == "bar_back")
        Track(p, art);
    else if (n == "bar_fill")
        FillPill(p, art);
    else if (n == "resource_bar")
        Strip(p, {0.95f, 0.75f, 0.3f, 1}, {0.24f, 0.15f, 0.33f, 0.92f}, false);
    else if (n == "menu_strip")
        Strip(p, {0.95f, 0.75f, 0.3f, 1}, {0.24f, 0.15f, 0.33f, 0.95f}, true);
    else if (n == "amount_back")
        AmountBack(p);
    else if (n == "offer_row" || n == "property_row" || n == "shop_row")
        Row(p);
    else if (n == "cloud")
        Cloud(p);
    else if (n == "cash_stack")
        Cash(p);
    else if (n == "jackpot_chest")
        Chest(p);
    else if (n == "burst" || n == "sparkle")
        Sparkle(p);
    else if (n == "PGBoardPanel/star-blust")
        StarBurst(p);
    else if (n == "PGBoardPanel/puzzle-game-slot")
        OpenSlot(p, art);
    else if (n == "burst_unlock" || n == "ray")
        Ray(p);
    else if (n == "loading_back" || n == "loading_bg")
        LoadingBackground(p);
    else if (n == "header")
        Header(p);
    else if (n == "backdrop")
        p.Box(0, 0, 1, 1, kWhite);
    else if (n == "button")
        Button(p, art);
    else if (n == "bar")
        Bar(p, art);
    else if (n == "circle")
        p.Oval(0.5f, 0.5f, 0.5f, 0.5f, kWhite);
    else if (n == "coin")
        Coin(p, 0.5f, 0.5f, 0.48f);
    else if (n == "coin_pile")
        CoinPile(p);
    else if (n == "income")
        Income(p);
    else if (n == "gem")
        Gem(p);
    else if (n == "cash")
        Cash(p);
    else if (n == "key")
        Key(p);
    else if (n == "chest")
        Chest(p);
    else if (n == "lock")
        Lock(p);
    else if (n == "arrow")
        Arrow(p, false);
    else if (n == "arrow_up")
        Arrow(p, true);
    else if (n == "close")
        Close(p);
    else if (n == "gear")
        Gear(p);
    else if (n == "video")
        Video(p);
    else if (n == "clock")
        Clock(p);
    else if (n == "sky")
        SkyScene(p);
    else
        return false;
    return true;
}

}  // namespace frontend
