// What every level-up button offers: beside the cost of its step, what the step adds to the
// income, which is what the income then grows by; the floor's next milestone level; and a
// tap the cash does not cover says what is lacking on the button, with no alert.
#include "chain/floor_parts.h"
#include "chain/level_up_shortfall.h"
#include "chain_game.h"
#include "core/number_notation.h"
#include "model/approx_amount.h"
#include "model/income.h"
#include "model/level_up_count.h"
#include "screens/panel_start.h"

namespace chaintest {
namespace {

constexpr const char* kStorage = "Playfield/MenuStrip/BtnStorageLevelUp";
constexpr const char* kWarehouse = "Playfield/MenuStrip/BtnWareHouseLevelUp";

class LevelUpOffer : public ChainGame {
  protected:
    void SetUp() override {
        // A first floor that makes enough a second for a level to add whole coins.
        ExecuteSql(PackagedPath() / "scores.sqlite",
                   "UPDATE idle_item_level_up SET mining_speed = '3000', worker_capacity = '12000' WHERE "
                   "idle_item_id = 3001;");
        Launch();
        UnlockWithDragon(0);
        EndTutorial();
        SetCash("1000000000000000");
    }
    void TearDown() override { level_up::SetStep(level_up::Step::One); }

    // The levels as a save would bring them, and the buttons showing them.
    void SetLevels(int floor, int storage, int warehouse) {
        SetLevel(*Floor(0).myIdleItemData, floor);
        SetLevel(*Top().storageData, storage);
        SetLevel(*Top().wareHouseData, warehouse);
        Floor(0).checkState();
        PanelStart::SharedManager()->ShowLevelUpOffers();
    }
    std::string Label(const std::string& path) { return world->Find(path)->GetComponent<engine::Label>()->text; }
    static std::string PerSecond(double amount) {
        return std::string("+").append(ShowAmount(approx_amount::FromDouble(amount))).append("/s");
    }
};

// Each tap, in the order a player makes them: the label before it must say what the tap
// then adds to the income, after the taps before it changed the chain.
TEST_F(LevelUpOffer, EveryButtonSaysWhatItsStepAddsAndTheIncomeGrowsByJustThat) {
    const int every = Tuning::Current().levelMilestones.every;
    const std::string floor = FloorPath(0, floor_parts::BtnLevelUp);
    struct Tap {
        const char* name;
        std::string button;
        level_up::Step step;
        int levels;
    };
    const auto play = [&](const std::vector<Tap>& taps) {
        for (const Tap& tap : taps) {
            SCOPED_TRACE(tap.name);
            if (level_up::CurrentStep() != tap.step) {
                level_up::SetStep(tap.step);
                PanelStart::SharedManager()->ShowLevelUpOffers();
            }
            IdleItemData& station = tap.button == floor      ? *Floor(0).myIdleItemData
                                    : tap.button == kStorage ? *Top().storageData
                                                             : *Top().wareHouseData;
            const int level = station.myItem->item_my_level;
            const std::string shown = Label(tap.button + "/Adds");
            const double before = income::Now().rate;
            ASSERT_TRUE(Click(tap.button));
            ASSERT_EQ(station.myItem->item_my_level, level + tap.levels);
            const double added = income::Now().rate - before;
            EXPECT_GE(added, 1) << "a tap that adds nothing shows nothing of this rule";
            EXPECT_EQ(shown, PerSecond(added));
        }
    };
    // Elevator and cart far past the floor: the floor holds the rate down.
    // Two levels, ten, and one onto the first milestone.
    SetLevels(every - 13, 120, 120);
    play({{"floor x1", floor, level_up::Step::One, 1},
          {"floor x1 again", floor, level_up::Step::One, 1},
          {"floor x10", floor, level_up::Step::Ten, 10},
          {"floor x1 onto its milestone", floor, level_up::Step::One, 1}});
    ASSERT_EQ(Floor(0).Level(), every);

    // The elevator and then the cart hold it down; each level of theirs moves the other's figure.
    SetLevels(40, 3, 120);
    play({{"storage x1", kStorage, level_up::Step::One, 1}, {"storage x10", kStorage, level_up::Step::Ten, 10}});
    SetLevels(40, 120, 3);
    play(
        {{"warehouse x1", kWarehouse, level_up::Step::One, 1}, {"warehouse x10", kWarehouse, level_up::Step::Ten, 10}});
    // Once the cart no longer holds it down, the floor's own button says what it now adds.
    SetLevels(10, 120, 3);
    play({{"warehouse x10", kWarehouse, level_up::Step::Ten, 10},
          {"warehouse x10 again", kWarehouse, level_up::Step::Ten, 10},
          {"floor x10 after the cart's levels", floor, level_up::Step::Ten, 10}});
}

// The milestone level a floor works towards shows on it and counts in the step that reaches it.
TEST_F(LevelUpOffer, TheFloorShowsItsNextMilestoneAndTheStepThatReachesItCountsIt) {
    const auto& milestones = Tuning::Current().levelMilestones;
    const int every = milestones.every;
    const std::string x = std::string("x").append(std::to_string(milestones.outputMultiplier)).append(" at ");
    const std::string plate = FloorPath(0, floor_parts::MilestoneText);
    for (const auto& [level, next] : {std::pair{5, every}, {every - 1, every}, {every, 2 * every}}) {
        SetLevels(level, 120, 120);
        EXPECT_TRUE(Shown(FloorPath(0, floor_parts::Milestone))) << level;
        EXPECT_EQ(Label(plate), x + std::to_string(next)) << level;
    }
    // One level onto the milestone adds the floor's output times the multiplier less one, and more.
    SetLevels(every - 1, 120, 120);
    const double output = income::FloorOutput(*Floor(0).myIdleItemData, every - 1);
    const double added = approx_amount::ToDouble(level_up::OfferNow(*Floor(0).myIdleItemData).adds);
    EXPECT_GT(added, (milestones.outputMultiplier - 1) * output);
    EXPECT_EQ(Label(FloorPath(0, floor_parts::LevelUpAdds)), PerSecond(added));
}

// Short of the step's cost, a tap says on the button what is lacking, for a moment, and opens
// no panel; the button keeps its unaffordable look and nothing is bought.
TEST_F(LevelUpOffer, AnUnaffordableTapSaysWhatIsLackingOnTheButtonAndOpensNoPanel) {
    SetLevels(10, 3, 3);
    struct Case {
        const char* name;
        std::string button;
        level_up::Step step;
        IdleItemData* station;
    };
    const Case cases[] = {
        {"floor x1", FloorPath(0, floor_parts::BtnLevelUp), level_up::Step::One, Floor(0).myIdleItemData.get()},
        {"floor x10", FloorPath(0, floor_parts::BtnLevelUp), level_up::Step::Ten, Floor(0).myIdleItemData.get()},
        {"storage x1", kStorage, level_up::Step::One, Top().storageData.get()},
        {"warehouse x10", kWarehouse, level_up::Step::Ten, Top().wareHouseData.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        level_up::SetStep(c.step);
        const level_up::Offer offer = level_up::OfferNow(*c.station);
        // Seven coins short of the step.
        SetCash(Digits(ClickerCalculation::subtraction(offer.cost, ClickerCalculation::getNewVector("7"))));
        PanelStart::SharedManager()->ShowLevelUpOffers();
        const int level = c.station->myItem->item_my_level;
        const engine::Color look = world->Find(c.button)->GetComponent<engine::Button>()->tint;
        ASSERT_TRUE(Click(c.button));
        EXPECT_EQ(scene.ui->Slot(PanelNo(Panel::PanelAlert)), nullptr);
        EXPECT_EQ(c.station->myItem->item_my_level, level);
        EXPECT_EQ(Label(c.button + "/Adds"), "Need 7 more");
        EXPECT_EQ(world->Find(c.button)->GetComponent<engine::Button>()->tint, look);
        Advance(level_up_shortfall::kShownSeconds + 0.1);
        EXPECT_EQ(Label(c.button + "/Adds"), level_up::AddsText(level_up::OfferNow(*c.station)));
    }
}

}  // namespace
}  // namespace chaintest
