/*
 * Builds one floor as a tree of named nodes and returns its root, which serves as a template.
 * Scenery goes in first, then the cell pictures, the lift way, the unlock buttons, the container
 * with the working floor's controls, and the bursts; later siblings draw over earlier ones, so
 * this order is also the layering. Names come from floor_parts, so code that finds parts by those
 * paths depends on the nesting here. ContentItem joins once the tree is complete.
 */
#include "scene/floor_template.h"

#include "chain/content_item.h"
#include "chain/floor_parts.h"
#include "engine/node.h"
#include "kit/motion_effect.h"
#include "kit/node_kit.h"

namespace playfield {

using namespace node_kit;

namespace {
// The last name of a floor part's path.
std::string Leaf(const char* path) {
    // A path without a slash comes back whole: rfind then gives npos, and npos + 1 wraps to 0.
    // Otherwise "A/B" gives "B".
    const std::string text = path;
    return text.substr(text.rfind('/') + 1);
}
}  // namespace

engine::Node& BuildFloorTemplate(engine::Node& parent, std::string name, engine::Color tint) {
    engine::Node& floor = Box(parent, std::move(name), {0, 0}, {1080, kFloorHeight});
    // Anchor and pivot both sit at top centre, so position 0 puts the floor's top edge on its
    // parent's top, and a vertical offset alone places it in the column.
    floor.rect.anchorMin = floor.rect.anchorMax = {0.5f, 1};
    floor.rect.pivot = {0.5f, 1};

    Picture(Fill(floor, floor_parts::Background), "floor_back", tint);
    // Scenery first: the first floor's hill and its clouds stand on the ground above the
    // floor, behind the top cell's buildings, and cover none of the floor's parts.
    engine::Node& hill = Box(floor, floor_parts::Hill, {0, 160}, {1080, 200});
    // The heights run 20, 40, 60, 0, 20, 40, 60; x is 0 for all seven, so the clouds start in one
    // column.
    for (int i = 1; i <= 7; ++i)
        Picture(Box(hill, "Cloud_" + std::to_string(i), {0, 20.0f * static_cast<float>(i % 4)}, {160, 80}), "cloud");
    Picture(Box(hill, "HillShape", {0, 10}, {900, 120}), "hill");
    hill.SetActive(false);
    // At the screen's edge, clear of the cabin's column that passes beside it.
    Text(floor, floor_parts::LblNo, "0", {-515, 80}, {50, 50}, 28);
    engine::Node& islands = Box(floor, floor_parts::Islands, {120, -60}, {760, 80});
    for (int i = 0; i < 3; ++i)
        Picture(Box(islands, "Island" + std::to_string(i), {0, 0}, {760, 80}), "island_" + std::to_string(i));
    Picture(Box(floor, floor_parts::LockedCell, {120, 0}, {760, 200}), "cell_locked");
    Picture(Box(floor, floor_parts::UnlockedCell, {120, 0}, {760, 200}), "cell_unlocked");
    Text(floor, floor_parts::LockedInfo, "", {120, 70}, {700, 44}, 30).GetNode().SetActive(false);

    // The x matches kElevatorX in playfield.cpp, so the cabin runs along this strip; change both
    // together. At full floor height, the strips of stacked floors meet without a gap.
    engine::Node& liftWay = Box(floor, floor_parts::LiftWay, {-420, 0}, {120, kFloorHeight});
    Picture(Fill(liftWay, "Regular"), "liftway");
    Picture(Fill(liftWay, "End"), "liftway_end");

    engine::Node& unlock = Box(floor, floor_parts::UnlockButtons, {120, 0}, {760, 200});
    // The button is a direct child of unlock, so it takes only the last name of its path; the
    // whole path as a name would not match the nesting.
    engine::Node& btnUnlock = Button(unlock, Leaf(floor_parts::BtnUnlock), {-120, 0}, {300, 110}, "Unlock").GetNode();
    Text(btnUnlock, "Price", "", {0, -40}, {300, 40}, 26);
    Arrow(btnUnlock);
    Text(unlock, Leaf(floor_parts::UnlockShort), "", {-120, -78}, {420, 36}, 26).GetNode().SetActive(false);
    engine::Node& btnAd = Button(unlock, Leaf(floor_parts::BtnUnlockAd), {220, 0}, {240, 110}, "Watch").GetNode();
    Text(btnAd, "Counter", "", {0, -40}, {240, 40}, 26);

    engine::Node& container = Box(floor, floor_parts::Container, {0, 0}, {1080, kFloorHeight});
    Arrow(Button(container, Leaf(floor_parts::BtnBuy), {120, 0}, {260, 110}, "Buy").GetNode());
    engine::Button& levelUpButton = Button(container, Leaf(floor_parts::BtnLevelUp), {420, -50}, {200, 100});
    levelUpButton.SetRepeat(kLevelUpHold);
    engine::Node& levelUp = levelUpButton.GetNode();
    // Three lines in the button's height, their boxes clear of each other.
    Text(levelUp, "Level", "", {0, 31}, {200, 28}, 22);
    // Runs from 16 down to -16, one unit short of its neighbours, whose boxes begin at 17 and -17.
    Text(levelUp, "Price", "", {0, 0}, {200, 32}, 26);
    Text(levelUp, Leaf(floor_parts::LevelUpAdds), "", {0, -31}, {200, 28}, 22);
    Arrow(levelUp);
    // Below the manager, left of the level-up button: what the next milestone gives.
    engine::Node& milestone = Box(container, Leaf(floor_parts::Milestone), {245, -80}, {120, 34});
    Picture(milestone, "amount_back");
    Text(milestone, "Text", "", {0, 0}, {120, 34}, 22);
    milestone.SetActive(false);
    // Right of the elevator's column, so the cabin stopping here does not hide the amount.
    engine::Node& coinBox = Box(container, Leaf(floor_parts::CoinHolder), {-250, -40}, {120, 120});
    Picture(Box(coinBox, "CoinPile", {0, 0}, {100, 60}), "coin_pile");
    engine::Node& holder = Box(coinBox, "AmountHolder", {0, 60}, {160, 44});
    Picture(holder, "amount_back");
    Text(holder, "Amount", "", {0, 0}, {160, 44}, 26);
    engine::Node& dragonHolder = Box(container, Leaf(floor_parts::DragonHolder), {0, -20}, {160, 140});
    dragonHolder.transform.localPosition.x = 100;
    engine::Node& dragonArrow = Box(container, Leaf(floor_parts::DragonArrow), {100, 90}, {80, 80});
    Picture(dragonArrow, "arrow");
    dragonArrow.SetActive(false);
    Bar(container, Leaf(floor_parts::ProgressBar), {100, 70}, {140, 16});
    engine::Node& managers = Box(container, Leaf(floor_parts::Managers), {300, 40}, {100, 120});
    // Both managers share one box and start hidden, so showing one in place of the other shifts
    // nothing.
    for (int i = 0; i < 2; ++i) {
        engine::Node& manager = Box(managers, "Manager" + std::to_string(i), {0, 0}, {100, 120});
        Picture(manager, "manager_" + std::to_string(i));
        manager.SetActive(false);
    }

    for (const char* effect : {floor_parts::UnlockEffect, floor_parts::LevelUpEffect}) {
        engine::Node& burst = Box(floor, effect, {120, 0}, {400, 200});
        // Compares pointers, not text, which works because the loop copies its values from these
        // same constants.
        Picture(burst, effect == floor_parts::UnlockEffect ? "burst_unlock" : "burst");
        burst.AddComponent<MotionEffect>();
        burst.SetActive(false);
    }

    floor.AddComponent<ContentItem>();
    return floor;
}

}  // namespace playfield
