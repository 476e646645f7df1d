#pragma once
// Keeps a user-interface panel inside the screen's safe area, clear of cut-outs and
// rounded corners; re-fits whenever the safe area changes (a rotation).
#include "engine/component.h"
#include "engine/node.h"
#include "platform/screen.h"

namespace Tolvo {

class NotchFix final : public engine::Cloneable<NotchFix> {
  public:
    engine::RectTransform* Panel = nullptr;
    platform::ScreenRect LastSafeArea{};

    void Refresh();
    platform::ScreenRect GetSafeArea() const { return platform::Screen::SafeArea(); }
    void ApplySafeArea(platform::ScreenRect r);

    void Awake() override;
    void Update(float) override { Refresh(); }
    bool HasFrameWork() const override { return GetSafeArea() != LastSafeArea; }  // a rotation
};

}  // namespace Tolvo
