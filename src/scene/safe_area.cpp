#include "scene/safe_area.h"

#include <vector>

#include "engine/node.h"
#include "engine/ui.h"
#include "services/notch_fix.h"

namespace playfield {

void KeepInSafeArea(engine::Node& panel) { panel.AddComponent<Tolvo::NotchFix>(); }

void HangFromSafeAreaEdge(engine::Node& bar, float parentHeight, SafeAreaEdge edge) {
    engine::RectTransform& band = bar.rect;
    const bool top = edge == SafeAreaEdge::Top;
    // From a part's place in the band to its place from that edge of the filled node.
    const engine::Vec2 shift{band.anchoredPosition.x, band.anchoredPosition.y + (top ? -1 : 1) * parentHeight / 2};
    auto hang = [&](engine::Node& part) {
        part.rect.anchorMin = part.rect.anchorMax = {0.5f, top ? 1.0f : 0.0f};
        part.rect.anchoredPosition.x += shift.x;
        part.rect.anchoredPosition.y += shift.y;
    };
    std::vector<engine::Node*> parts;
    for (const auto& part : bar.Children()) parts.push_back(part.get());
    for (engine::Node* part : parts) hang(*part);

    // The band's picture moves to a part of its own, drawn first, under the rest.
    if (auto* picture = bar.GetComponent<engine::Image>(); picture && picture->Enabled()) {
        engine::Node& back = bar.AddChild("Back");
        back.rect.sizeDelta = band.sizeDelta;
        back.AddComponent<engine::Image>(*picture);
        hang(back);
        picture->SetEnabled(false);
        for (engine::Node* part : parts) part->SetAsLastSibling();
    }

    band.anchorMin = {0, 0};
    band.anchorMax = {1, 1};
    band.anchoredPosition = {0, 0};
    band.sizeDelta = {0, 0};
    band.pivot = {0.5f, 0.5f};
    KeepInSafeArea(bar);
}

void FollowSafeAreaEdges(engine::Node& band, float parentHeight, SafeAreaEdge upper, SafeAreaEdge lower) {
    band.AddComponent<SafeAreaBand>(upper, lower, parentHeight);
}

void SafeAreaBand::Awake() {
    position_ = GetNode().rect.anchoredPosition;
    height_ = GetNode().rect.sizeDelta.y;
    Fit();
}

void SafeAreaBand::Fit() {
    const float width = platform::Screen::Width(), height = platform::Screen::Height();
    // A window minimised to nothing has no size to divide by; keep the last fit.
    if (width <= 0 || height <= 0) return;
    const platform::ScreenRect area = platform::Screen::SafeArea();
    fitted_ = area;
    // How far each edge of the safe area stands in from the screen's, in the parent's units.
    const float fromTop = (height - area.y - area.height) / height * parentHeight_;
    const float fromBottom = area.y / height * parentHeight_;
    const auto moved = [&](SafeAreaEdge edge) { return edge == SafeAreaEdge::Top ? -fromTop : fromBottom; };
    const float top = position_.y + height_ / 2 + moved(upper_);
    const float bottom = position_.y - height_ / 2 + moved(lower_);
    engine::RectTransform& rect = GetNode().rect;
    rect.anchoredPosition.y = (top + bottom) / 2;
    rect.sizeDelta.y = top - bottom;
}

}  // namespace playfield
