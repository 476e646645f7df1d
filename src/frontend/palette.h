/*
 * Named colour constants shared by the drawing code, each given as red, green, blue and alpha from
 * 0 to 1. All are opaque except Shadow and Shine, which let what lies beneath show through.
 */
#pragma once
// The game's colours: warm, saturated, a little candy-like.
#include "engine/math.h"

namespace frontend::palette {

inline constexpr engine::Color White{1, 1, 1, 1};
inline constexpr engine::Color Ink{0.16f, 0.11f, 0.22f, 1};
// The Dark and Light companions are written out by hand, not computed from the base colour, so a
// change to Gold leaves GoldDark and GoldLight as they are.
inline constexpr engine::Color Gold{1.0f, 0.80f, 0.22f, 1};
inline constexpr engine::Color GoldDark{0.84f, 0.55f, 0.08f, 1};
inline constexpr engine::Color GoldLight{1.0f, 0.93f, 0.55f, 1};
inline constexpr engine::Color Wood{0.66f, 0.41f, 0.22f, 1};
inline constexpr engine::Color WoodDark{0.45f, 0.26f, 0.13f, 1};
inline constexpr engine::Color Stone{0.55f, 0.56f, 0.64f, 1};
inline constexpr engine::Color StoneDark{0.34f, 0.35f, 0.43f, 1};
inline constexpr engine::Color Steel{0.70f, 0.76f, 0.84f, 1};
inline constexpr engine::Color Grass{0.42f, 0.80f, 0.33f, 1};
inline constexpr engine::Color GrassDark{0.25f, 0.58f, 0.25f, 1};
inline constexpr engine::Color Earth{0.55f, 0.38f, 0.27f, 1};
inline constexpr engine::Color Sky{0.45f, 0.78f, 0.98f, 1};
inline constexpr engine::Color SkyHigh{0.30f, 0.58f, 0.93f, 1};
inline constexpr engine::Color Red{0.93f, 0.30f, 0.33f, 1};
inline constexpr engine::Color Green{0.30f, 0.78f, 0.42f, 1};
inline constexpr engine::Color Blue{0.28f, 0.55f, 0.92f, 1};
inline constexpr engine::Color Pink{0.96f, 0.42f, 0.72f, 1};
inline constexpr engine::Color Violet{0.56f, 0.36f, 0.90f, 1};
inline constexpr engine::Color Skin{1.0f, 0.80f, 0.62f, 1};
// The alpha equals the default strength of Painter::ShadowBox; change both together to keep
// shadows alike.
inline constexpr engine::Color Shadow{0, 0, 0, 0.22f};
inline constexpr engine::Color Shine{1, 1, 1, 0.35f};

}  // namespace frontend::palette
