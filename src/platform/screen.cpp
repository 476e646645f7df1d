#include "platform/screen.h"

#include <algorithm>

namespace platform {

Screen::Facts& Screen::State() {
    static Facts facts;
    return facts;
}

namespace {

// The whole screen less the inset; an inset larger than the screen leaves no area.
ScreenRect InsetArea(float width, float height, const ScreenInset& inset) {
    return {inset.left, inset.bottom, std::max(0.0f, width - inset.left - inset.right),
            std::max(0.0f, height - inset.top - inset.bottom)};
}

}  // namespace

void Screen::Set(float width, float height, ScreenRect safeArea) {
    const ScreenInset inset = State().inset;
    if (safeArea.width <= 0 || safeArea.height <= 0) safeArea = InsetArea(width, height, inset);
    State() = Facts{width, height, safeArea, inset};
}

void Screen::SetInset(ScreenInset inset) {
    Facts& facts = State();
    facts.inset = inset;
    facts.safeArea = InsetArea(facts.width, facts.height, inset);
}

}  // namespace platform
