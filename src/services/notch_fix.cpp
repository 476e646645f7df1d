#include "services/notch_fix.h"

namespace Tolvo {

void NotchFix::Awake() {
    Panel = &GetNode().rect;
    Refresh();
}

void NotchFix::Refresh() {
    const auto area = GetSafeArea();
    if (area != LastSafeArea) ApplySafeArea(area);
}

void NotchFix::ApplySafeArea(platform::ScreenRect r) {
    const float width = platform::Screen::Width();
    const float height = platform::Screen::Height();
    // A window minimised to nothing has no size to divide by; keep the last fit.
    if (!Panel || width <= 0 || height <= 0) return;
    LastSafeArea = r;
    Panel->anchorMin = {r.x / width, r.y / height};
    Panel->anchorMax = {(r.x + r.width) / width, (r.y + r.height) / height};
}

}  // namespace Tolvo
