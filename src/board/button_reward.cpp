/*
 * Looks up the parts of one chest slot and keeps the slot gently pulsing. FindParts leaves a
 * pointer null where a part is absent, so users must check before use.
 */
#include "board/button_reward.h"

#include "engine/node.h"
#include "engine/tween.h"
#include "engine/ui.h"

namespace {
constexpr double kBreathPause = 2;
constexpr double kBreathHalf = 0.4;
}  // namespace

void ButtonReward::FindParts() {
    const engine::Node& slot = GetNode();
    imgLocked = slot.FindDeep("imgLocked");
    imgUnLocked = slot.FindDeep("imgUnLocked");
    coinImage = slot.FindDeep("coinImage");
    buckImage = slot.FindDeep("buckImage");
    engine::Node* amount = slot.FindDeep("lblAMount");
    lblAMount = amount ? amount->GetComponent<engine::Label>() : nullptr;
    imgAdIcon = slot.FindDeep("imgAdIcon");
    slotPicture = slot.FindDeep("SlotPicture");
}

void ButtonReward::StartBreathing() { StartCoroutine(Breathe(), "Breathe"); }

engine::Task ButtonReward::Breathe() {
    for (;;) {
        co_await engine::WaitSeconds{kBreathPause};
        // The tween runs on its own, so the wait after it must last as long: one round takes 2 +
        // 0.4 + 0.4 = 2.8 s.
        engine::tween::ScaleTo(GetNode(), {0.9f, 0.9f, 1}, kBreathHalf);
        co_await engine::WaitSeconds{kBreathHalf};
        engine::tween::ScaleTo(GetNode(), {1, 1, 1}, kBreathHalf);
        co_await engine::WaitSeconds{kBreathHalf};
    }
}
