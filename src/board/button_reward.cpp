/*
 * Looks up the parts of one chest slot and runs its idle pulse. FindParts fills the pointers
 * through which the board shows and hides those parts, and Breathe loops on the scale of the slot
 * node itself.
 */
#include "board/button_reward.h"

#include "board/pg_board_parts.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/ui.h"

namespace {
constexpr double kBreathPause = 2;
constexpr double kBreathHalf = 0.4;
}  // namespace

void ButtonReward::FindParts() {
    const engine::Node& slot = GetNode();
    imgLocked = PgBoardChestParts::imgLocked.NodeIn(slot);
    imgUnLocked = PgBoardChestParts::imgUnLocked.NodeIn(slot);
    coinImage = PgBoardChestParts::coinImage.NodeIn(slot);
    buckImage = PgBoardChestParts::buckImage.NodeIn(slot);
    lblAMount = PgBoardChestParts::lblAMount.In(slot);
    imgAdIcon = PgBoardChestParts::imgAdIcon.NodeIn(slot);
    slotPicture = PgBoardChestParts::SlotPicture.NodeIn(slot);
}

void ButtonReward::StartBreathing() { StartCoroutine(Breathe(), "Breathe"); }

engine::Task ButtonReward::Breathe() {
    for (;;) {
        co_await engine::WaitSeconds{kBreathPause};
        engine::tween::ScaleTo(GetNode(), {0.9f, 0.9f, 1}, kBreathHalf);
        // The wait equals the tween's length, so shrinking ends before growing starts; one round
        // takes 2 + 0.4 + 0.4 = 2.8 seconds.
        co_await engine::WaitSeconds{kBreathHalf};
        engine::tween::ScaleTo(GetNode(), {1, 1, 1}, kBreathHalf);
        co_await engine::WaitSeconds{kBreathHalf};
    }
}
