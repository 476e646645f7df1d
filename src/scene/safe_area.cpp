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

}  // namespace playfield
