/*
 * Builds the board's panel from the back to the front: a backdrop, a screen-wide close button, the
 * titles and counters, the chest window, the key area and the buttons on top. The PGBoard
 * component is added early because the key area's builder stores a resting height in it. Only one
 * chest slot is made, as a hidden template. Part names come from the parts structs, so the names
 * here and the lookups there stay in step.
 */
#include "scene/pg_board_template.h"

#include <string>

#include "board/button_reward.h"
#include "board/pg_board.h"
#include "board/pg_board_parts.h"
#include "engine/node.h"
#include "kit/node_kit.h"
#include "scene/templates/panel_templates.h"

namespace pg_board_template {

using namespace node_kit;

namespace {

// Positions count from the panel's centre, so the bottom edge lies at -960.
constexpr float kReferenceHeight = 1920;
constexpr float kSlotSize = 200;
constexpr float kKeyAreaHeight = 300;

// Returns the node it was given, so a part can be built, hidden and passed on in one expression.
engine::Node& Hidden(engine::Node& node) {
    node.SetActive(false);
    return node;
}

void BuildSlotTemplate(engine::Node& panel) {
    using C = PgBoardChestParts;
    // The pictures for the slot's different states lie over each other, and only the row and the
    // locked chest start visible; the others wait hidden until their state comes.
    engine::Node& slot = Hidden(Box(panel, PgBoardParts::btnItems.Name(), {0, 0}, {kSlotSize, kSlotSize}));
    slot.AddComponent<engine::Button>();
    Picture(Box(slot, C::SlotPicture.Name(), {0, 0}, {kSlotSize, kSlotSize}), "offer_row");
    Picture(Box(slot, C::imgLocked.Name(), {0, 0}, {160, 140}), "chest");
    Picture(Hidden(Box(slot, C::imgUnLocked.Name(), {0, 0}, {160, 160})), "jackpot_chest");
    Picture(Hidden(Box(slot, C::coinImage.Name(), {0, 20}, {100, 100})), "gem");
    Picture(Hidden(Box(slot, C::buckImage.Name(), {0, 20}, {100, 100})), "gem");
    Hidden(Text(slot, C::lblAMount.Name(), "", {0, -60}, {180, 50}, 36).GetNode());
    Picture(Hidden(Box(slot, C::imgAdIcon.Name(), {70, 70}, {60, 60})), "video");
    slot.AddComponent<ButtonReward>();
}

void BuildKeyArea(engine::Node& panel, PGBoard& board) {
    // Rests 70 units above the bottom edge; it slides up from below when the board opens.
    board.keyAdWatchHolderY = -kReferenceHeight / 2 + 70 + kKeyAreaHeight / 2;
    using P = PgBoardParts;
    // Starts centred at -1260 with its top edge at -1110, 150 below the screen's edge; the resting
    // centre stored above is -960 + 70 + 150 = -740.
    engine::Node& area =
        Box(panel, P::KeyAdWatchHolder.Name(), {0, -kReferenceHeight / 2 - kKeyAreaHeight}, {900, kKeyAreaHeight});
    Picture(area, "panel_window").raycastTarget = true;
    engine::Node& holder = Box(area, P::KeyHolder.Name(), {0, 40}, {600, 140});
    const int keys = PGBoard::MaxKeys();
    // Keys count from 1, in their names too. With three keys, x is -180, 0 and 180; with four,
    // -270, -90, 90 and 270.
    for (int n = 1; n <= keys; ++n) {
        // A row of key places centred on the holder.
        const float x = (static_cast<float>(n) - static_cast<float>(keys + 1) / 2) * 180;
        engine::Node& place = Box(holder, P::Keyplace.Name(n), {x, 0}, {140, 140});
        Picture(place, "amount_back");
        Picture(Box(place, PgBoardKeyParts::key.Name(), {0, 0}, {110, 110}), "key");
    }
    Text(area, P::tapToOpen.Name(), "Tap a chest to open it", {0, -90}, {800, 50}, 32);
    Hidden(Button(area, P::adWatchBtn.Name(), {0, 0}, {560, 130}, "Watch a video for " + std::to_string(keys) + " keys")
               .GetNode());
}

}  // namespace

void Build(engine::Node& panel) {
    using P = PgBoardParts;
    Picture(panel, "panel_backdrop", engine::Color{0, 0, 0, 0.75f}).raycastTarget = true;
    // Must come before the window and the other buttons: it fills the reference screen, and added
    // later it would lie over them and take their taps.
    Button(panel, P::BtnCrossBack.Name(), {0, 0}, {1080, kReferenceHeight});  // a tap beside the boards
    auto& board = panel.AddComponent<PGBoard>();
    Text(panel, P::Title.Name(), "Chest Hunt", {0, 760}, {800, 80}, 56);
    Text(panel, P::TopPrizeCaption.Name(), "Top prize", {-60, 660}, {300, 50}, 32);
    Text(panel, P::lblReward.Name(), "15", {120, 660}, {120, 60}, 44);
    Picture(Box(panel, P::TopPrizeGem.Name(), {210, 660}, {60, 60}), "gem");

    engine::Node& counters = Box(panel, P::Counters.Name(), {0, 560}, {900, 80});
    Picture(Box(counters, P::GemIcon.Name(), {-60, 0}, {60, 60}), "gem");
    Text(counters, P::bucksCounterText.Name(), "0", {60, 0}, {180, 60}, 36);

    // Room for three slots each way, 720 by 710, which leaves 60 at the sides and 55 above and
    // below if the slots touch.
    Picture(Box(panel, P::imgItemsBackBg.Name(), {0, -70}, {3 * kSlotSize + 120, 3 * kSlotSize + 110}), "panel_window")
        .raycastTarget = true;  // a tap between the chests closes nothing
    BuildSlotTemplate(panel);
    BuildKeyArea(panel, board);
    Hidden(Button(panel, P::unlockDragonBtn.Name(), {0, -620}, {520, 130}, "All chests open!").GetNode());
    panel_templates::CloseButton(panel, P::crossBtn, {450, 820});
    Picture(Hidden(Box(panel, P::imgKeys.Name(), {0, 0}, {120, 120})), "burst");
}

}  // namespace pg_board_template
