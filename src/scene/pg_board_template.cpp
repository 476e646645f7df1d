/*
 * Fills a panel with the chest board: a dimming backdrop, the prize and counter rows, one hidden
 * slot as a template, the key strip and the buttons. The PGBoard component is added early because
 * BuildKeyArea stores the strip's resting height in it. Parts that belong to a later state are
 * built here too, but start inactive.
 */
#include "scene/pg_board_template.h"

#include <string>

#include "board/button_reward.h"
#include "board/pg_board.h"
#include "engine/node.h"
#include "kit/node_kit.h"

namespace pg_board_template {

using namespace node_kit;

namespace {

constexpr float kReferenceHeight = 1920;
constexpr float kSlotSize = 200;
constexpr float kKeyAreaHeight = 300;

// Returns the node it was given, so a part can be hidden in the middle of a nested call.
engine::Node& Hidden(engine::Node& node) {
    node.SetActive(false);
    return node;
}

void BuildSlotTemplate(engine::Node& panel) {
    engine::Node& slot = Hidden(Box(panel, "btnItems", {0, 0}, {kSlotSize, kSlotSize}));
    slot.AddComponent<engine::Button>();
    Picture(Box(slot, "SlotPicture", {0, 0}, {kSlotSize, kSlotSize}), "offer_row");
    // Of the slot's contents only this closed chest starts active, so a copy begins as locked; the
    // opened chest, prizes, amount and video icon wait hidden.
    Picture(Box(slot, "imgLocked", {0, 0}, {160, 140}), "chest");
    Picture(Hidden(Box(slot, "imgUnLocked", {0, 0}, {160, 160})), "jackpot_chest");
    Picture(Hidden(Box(slot, "coinImage", {0, 20}, {100, 100})), "gem");
    Picture(Hidden(Box(slot, "buckImage", {0, 20}, {100, 100})), "gem");
    Hidden(Text(slot, "lblAMount", "", {0, -60}, {180, 50}, 36).GetNode());
    Picture(Hidden(Box(slot, "imgAdIcon", {70, 70}, {60, 60})), "video");
    slot.AddComponent<ButtonReward>();
}

void BuildKeyArea(engine::Node& panel, PGBoard& board) {
    // Rests 70 units above the bottom edge; it slides up from below when the board opens.
    board.keyAdWatchHolderY = -kReferenceHeight / 2 + 70 + kKeyAreaHeight / 2;
    // Starts centred at -960 - 300 = -1260; its top edge, at -1110, is 150 units below the panel's
    // reference bottom.
    engine::Node& area =
        Box(panel, "KeyAdWatchHolder", {0, -kReferenceHeight / 2 - kKeyAreaHeight}, {900, kKeyAreaHeight});
    Picture(area, "panel_window");
    engine::Node& holder = Box(area, "KeyHolder", {0, 40}, {600, 140});
    // Names count from 1, and n - 2 centres a row of three at x -180, 0 and 180. Another MaxKeys
    // would need a different offset to stay centred.
    for (int n = 1; n <= PGBoard::MaxKeys; ++n) {
        engine::Node& place =
            Box(holder, "Keyplace" + std::to_string(n), {static_cast<float>(n - 2) * 180, 0}, {140, 140});
        Picture(place, "amount_back");
        Picture(Box(place, "key", {0, 0}, {110, 110}), "key");
    }
    Text(area, "tapToOpen", "Tap a chest to open it", {0, -90}, {800, 50}, 32);
    // Lies over the key places, so it starts hidden to leave them in view.
    Hidden(Button(area, "adWatchBtn", {0, 0}, {560, 130}, "Watch a video for 3 keys").GetNode());
}

}  // namespace

void Build(engine::Node& panel) {
    // As a raycast target the backdrop takes the taps that miss the board's own buttons.
    Picture(panel, "panel_backdrop", engine::Color{0, 0, 0, 0.75f}).raycastTarget = true;
    auto& board = panel.AddComponent<PGBoard>();
    Text(panel, "Title", "Chest Hunt", {0, 760}, {800, 80}, 56);
    Text(panel, "TopPrizeCaption", "Top prize", {-60, 660}, {300, 50}, 32);
    Text(panel, "lblReward", "15", {120, 660}, {120, 60}, 44);
    Picture(Box(panel, "TopPrizeGem", {210, 660}, {60, 60}), "gem");

    engine::Node& counters = Box(panel, "Counters", {0, 560}, {900, 80});
    Picture(Box(counters, "GemIcon", {-380, 0}, {60, 60}), "gem");
    Text(counters, "bucksCounterText", "0", {-260, 0}, {180, 60}, 36);
    Button(counters, "btnPlus", {-130, 0}, {70, 70}, "+");
    Picture(Box(counters, "CoinIcon", {150, 0}, {60, 60}), "coin");
    Text(counters, "coinCounterText", "0", {270, 0}, {180, 60}, 36);

    // Room for three slots each way plus a margin: 720 wide and 710 tall.
    Picture(Box(panel, "imgItemsBackBg", {0, -70}, {3 * kSlotSize + 120, 3 * kSlotSize + 110}), "panel_window");
    BuildSlotTemplate(panel);
    BuildKeyArea(panel, board);
    // Spans y -685 to -555 and so overlaps the top of the resting key strip, which ends at -590;
    // it starts hidden.
    Hidden(Button(panel, "unlockDragonBtn", {0, -620}, {520, 130}, "All chests open!").GetNode());
    Button(panel, "crossBtn", {450, 820}, {100, 100}, "X");
    Picture(Hidden(Box(panel, "imgKeys", {0, 0}, {120, 120})), "burst");
}

}  // namespace pg_board_template
