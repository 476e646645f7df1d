#include "platform/screen.h"

namespace platform {

Screen::Facts& Screen::State() {
    static Facts facts;
    return facts;
}

void Screen::Set(float width, float height, ScreenRect safeArea) {
    if (safeArea.width <= 0 || safeArea.height <= 0) safeArea = {0, 0, width, height};
    State() = Facts{width, height, safeArea};
}

}  // namespace platform
