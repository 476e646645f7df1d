// The coin effects: pools, flying coins and level-up bursts.
#include <algorithm>
#include <cmath>
#include <vector>

#include "chain/claim_animation.h"
#include "chain/coin_animation.h"
#include "chain/effect_generator.h"
#include "chain_game.h"
#include "engine/log.h"
#include "engine/random.h"
#include "kit/canvas_point.h"

namespace chaintest {
namespace {

// Counts coins on the running scene. Pool coins are kept and only shown or hidden, so ShownCopies
// looks at their active flag; flying coins are made and destroyed, so Flying counts the live
// children of their layer.
class CoinEffects : public ChainGame {
  protected:
    void SetUp() override { Launch(); }
    static int ShownCopies(const CoinAnimation::Pool& pool) {
        int shown = 0;
        for (engine::Node* copy : pool.copies) shown += copy->ActiveSelf();
        return shown;
    }
    static ClaimAnimation& claim() { return *ClaimAnimation::Instance(); }
    int Flying() {
        int count = 0;
        // A destroyed coin may still be in the list of children, so it is left out of the count.
        for (const auto& child : world->Find("Playfield/FlyingCoins")->Children()) count += !child->IsDestroyed();
        return count;
    }
};

TEST_F(CoinEffects, APoolShowsItsCoinsOneByOneAndAHideLeavesTheRestHidden) {
    auto& coins = *CoinAnimation::instance;
    ASSERT_EQ(coins.allCoins.copies.size(), 7u);
    EXPECT_EQ(coins.allCoins.copies[0]->Name(), "coin-1");
    EXPECT_EQ(ShownCopies(coins.allCoins), 0);
    coins.showCoinCollection();
    EXPECT_EQ(ShownCopies(coins.allCoins), 1);
    EXPECT_EQ(coins.allCoins.copies[0]->GetComponent<engine::Animator>()->CurrentState(), "collectCoinV1");
    Advance(0.25);
    // The states go round in threes along the pool: copy 0 plays V1, copy 2 plays V3, and copy 4
    // plays V2 again.
    EXPECT_EQ(coins.allCoins.copies[2]->GetComponent<engine::Animator>()->CurrentState(), "collectCoinV3");
    coins.hideCoinFlow();
    // Long enough for the remaining coins to appear if hiding did not also stop the show that
    // brings them in.
    Advance(2);
    EXPECT_EQ(ShownCopies(coins.allCoins), 0);

    EXPECT_TRUE(coins.allCoinsCart.copies.empty()) << "made on first use";
    coins.showCoinFlyCart();
    // Gaps of at most 0.3 s bring in seven coins well within 3 s.
    Advance(3);
    EXPECT_EQ(ShownCopies(coins.allCoinsCart), 7);
    EXPECT_EQ(coins.allCoinsCart.copies[2]->GetComponent<engine::Animator>()->CurrentState(), "coinFly1");
}

TEST_F(CoinEffects, FlyCoinShowsAtMostTenCoinsThatGoWhenTheyArrive) {
    // One coin every 0.1 s, each under way for 0.75 s.
    ClaimAnimation::Instance()->FlyCoin(3, {0, 0}, scene.ui->coinCashEndPos, nullptr);
    // The coins have left at 0, 0.1 and 0.2 s. The last arrives at 0.95 s, before the next check
    // at 1 s.
    Advance(0.25);
    EXPECT_EQ(Flying(), 3);
    Advance(0.75);
    EXPECT_EQ(Flying(), 0);

    ClaimAnimation::Instance()->FlyCoin(25, {0, 0}, scene.ui->coinCashEndPos, nullptr);
    // The ninth coin arrived at 1.55 s and the tenth is due at 1.65 s. An eleventh would have left
    // at 1 s and still be flying at the 1.7 s check below.
    Advance(1.6);
    EXPECT_EQ(Flying(), 1) << "the tenth coin, which left at 0.9 s";
    Advance(0.1);
    EXPECT_EQ(Flying(), 0) << "no eleventh";
}

TEST_F(CoinEffects, AHeadlessWaitFliesOnlyTheCoinsStillUnderWayAtItsEnd) {
    // Coins that arrive before the wait's drawn last frame would never be seen; those sent
    // just before its end are flying when it ends, as at sixty frames a second.
    auto& claim = *ClaimAnimation::Instance();
    std::vector<int> flying;
    // The first round jumps to the end of the wait and the second runs every frame; both send the
    // same coins at the same times.
    for (bool jumps : {true, false}) {
        const auto send = [&] { claim.FlyCoin(3, {0, 0}, scene.ui->coinCashEndPos, nullptr); };
        claim.Invoke(send, 2);
        claim.Invoke([&] { flying.push_back(Flying()); }, 2.3);
        // These leave at 9.2, 9.3 and 9.4 s and arrive at 9.95, 10.05 and 10.15 s, so two are
        // still under way at 10 s.
        claim.Invoke(send, 9.2);
        jumps ? world->FastForward(10) : world->Advance(10);
        flying.push_back(Flying());
    }
    // Each round adds its count at 2.3 s, then the one at the end. Only the first differs: the
    // jump sends no coins that would land unseen, while the full run has all three in the air.
    EXPECT_EQ(flying, (std::vector<int>{0, 2, 3, 2}));
}

TEST_F(CoinEffects, AHeadlessWaitSetsAPoolsShowAtItsEndWithoutPlayingIt) {
    // A show over long before the end is set whole there, a hidden one not at all, one that
    // begins just before the end comes in coin by coin as at sixty frames a second, even
    // after a skipped show of the same pool.
    auto& coins = *CoinAnimation::instance;
    // Each copy's animator state, or "-" while it is hidden.
    using Shown = std::vector<std::string>;
    const auto shown = [](const CoinAnimation::Pool& pool) {
        Shown out;
        for (engine::Node* copy : pool.copies)
            out.push_back(copy->ActiveSelf() ? copy->GetComponent<engine::Animator>()->CurrentState() : "-");
        return out;
    };
    // Each list gets the jumping run at index 0 and the full run at index 1.
    std::vector<Shown> elevator, storage, cart;
    std::vector<bool> played;  // whether a show's coins came in one by one, each with a wait
    for (bool jumps : {true, false}) {
        claim().Invoke(
            [&] {
                coins.showCoinCollection();
                coins.showCoinFallStorage();
                // IsRunning tells whether the coins are being brought in over time. In the jump
                // the pool is set whole at once, so nothing runs.
                played.push_back(coins.IsRunning("CoinCollection"));
            },
            2);
        // Shown at 3 s and hidden at 6 s, so the jump skips it. The show at 9.5 s then checks that
        // the skipped one left nothing in its way.
        claim().Invoke([&] { coins.showCoinFlyCart(); }, 3);
        claim().Invoke([&] { coins.hideCoinFlowStorage(); }, 5);
        claim().Invoke([&] { coins.hideCoinFlyCart(); }, 6);
        claim().Invoke(
            [&] {
                engine::Random::Cosmetic().Seed(5);  // the same gaps in both runs
                coins.showCoinFlyCart();
                played.push_back(coins.IsRunning("CoinFlyCart"));
            },
            9.5);
        jumps ? world->FastForward(10) : world->Advance(10);
        elevator.push_back(shown(coins.allCoins));
        storage.push_back(shown(coins.allCoinsStorage));
        cart.push_back(shown(coins.allCoinsCart));
        // The storage pool was hidden at 5 s; hiding the other two lets the second run start from
        // empty pools as well.
        coins.hideCoinFlow();
        coins.hideCoinFlyCart();
    }
    // Jumping run first: the show at 2 s is not played, the one at 9.5 s is. The full run plays
    // both.
    EXPECT_EQ(played, (std::vector<bool>{false, true, true, true}));
    const auto count = [](const Shown& pool) { return 7 - std::count(pool.begin(), pool.end(), "-"); };
    EXPECT_EQ(elevator[0], elevator[1]);
    EXPECT_EQ(count(elevator[0]), 7);
    EXPECT_EQ(elevator[0][4], "collectCoinV2");
    EXPECT_EQ(storage[0], storage[1]);
    EXPECT_EQ(count(storage[0]), 0);
    // Half a second before the end, after gaps of 0.1 to 0.3 s: two to five coins.
    EXPECT_EQ(cart[0], cart[1]);
    // With gaps of 0.3 s, coins come at 0 and 0.3 s, which makes two; with gaps just over 0.1 s
    // the fifth comes after about 0.4 s.
    EXPECT_GE(count(cart[0]), 2);
    EXPECT_LE(count(cart[0]), 5);
}

TEST_F(CoinEffects, OutcomesDrawAlikeDuringAWaitThatJumpsOrRunsEveryFrame) {
    // Coins and clouds draw from their own stream: whether their shows run or are skipped,
    // what the game's outcomes draw meanwhile stays the same.
    auto& coins = *CoinAnimation::instance;
    std::vector<std::vector<int>> draws(2);
    for (bool jumps : {true, false}) {
        // Both runs start the outcome stream at the same point, so any extra draw by a coin show
        // would shift the numbers that follow.
        engine::Random::Shared().Seed(3);
        // The bool is the index: 1 for the jumping run, 0 for the full one.
        auto& drawn = draws[jumps];
        for (double at = 1; at < 300; at += 7) {
            claim().Invoke([&] { coins.showCoinCollection(); }, at);
            // Each draw falls between two shows, 3 s after one begins and 4 s before the next.
            // Starts at 1, 8 and so on up to 295 make 43 draws, the last at 298 s.
            claim().Invoke([&] { drawn.push_back(engine::Random::Shared().Range(0, 1'000'000)); }, at + 3);
        }
        jumps ? world->FastForward(300) : world->Advance(300);
        coins.hideCoinFlow();
    }
    ASSERT_EQ(draws[0].size(), 43u);
    EXPECT_EQ(draws[1], draws[0]);
}

TEST_F(CoinEffects, TheResourceFlightBurstsTenCoinsOfTypeOneOnlyAndTheyAllArrive) {
    // The capture has to exist before the flight starts, or its log line would be missed.
    engine::LogCapture log;
    ClaimAnimation::Instance()->PlayResourceClaimAnimation(2, 25, {0, 0}, {300, 300}, nullptr, nullptr);
    Advance(0.1);
    EXPECT_EQ(Flying(), 0);
    ClaimAnimation::Instance()->PlayResourceClaimAnimation(1, 25, {0, 0}, {300, 300}, nullptr, nullptr);
    EXPECT_TRUE(log.Contains("playresourceclaimanimation"));
    Advance(0.5);
    // Ten of the 25 asked for, all still under way after half a second.
    EXPECT_EQ(Flying(), 10);
    Advance(2);
    EXPECT_EQ(Flying(), 0);
}

TEST_F(CoinEffects, TwoLevelUpsWithinThreeSecondsShowOnlyTheFirstBurst) {
    auto& bursts = *EffectGenerator::Instance();
    auto burstsShown = [&] {
        int shown = 0;
        for (const auto& child : bursts.Ground()->Children()) shown += child->Name() == "EvolveBurst";
        return shown;
    };
    bursts.EvolveEffect({1, 2, 3}, {0.6f, 0.6f, 0.15f});
    bursts.EvolveEffect({4, 5, 6}, {0.9f, 0.9f, 0.2f});
    ASSERT_EQ(burstsShown(), 1);
    const engine::Node& burst = *bursts.Ground()->Child("EvolveBurst");
    // Position and scale are those of the first call, so the second burst was dropped and did not
    // replace or move the first. The position sits on the burst's node, the scale on its child.
    EXPECT_EQ(burst.transform.localPosition, (engine::Vec3{1, 2, 3}));
    EXPECT_EQ(burst.Children().front()->transform.localScale, (engine::Vec3{0.6f, 0.6f, 0.15f}));
    Advance(3.1);
    EXPECT_EQ(burstsShown(), 0);
    // Once the first burst is gone, the same call that was dropped before is accepted.
    bursts.EvolveEffect({4, 5, 6}, {0.9f, 0.9f, 0.2f});
    EXPECT_EQ(burstsShown(), 1);
}

// Where a node stands in the playfield's own space.
engine::Vec2 InPlayfield(const engine::Node& node) { return canvas_point::In(node, nullptr); }
// The first shown node of that name, depth first.
const engine::Node* ShownNamed(const engine::Node& node, const std::string& name) {
    // A hidden node ends the search of its whole branch, so a shown child below it is not found.
    if (!node.ActiveSelf()) return nullptr;
    if (node.Name() == name) return &node;
    for (const auto& child : node.Children())
        if (const engine::Node* found = ShownNamed(*child, name)) return found;
    return nullptr;
}
// A node counts as being within itself, since the walk up to the root starts at the node.
bool Within(const engine::Node& node, const engine::Node& ancestor) {
    for (const engine::Node* n = &node; n; n = n->Parent())
        if (n == &ancestor) return true;
    return false;
}

TEST_F(CoinEffects, LevelUpBurstsPlayAtTheirBuildingUnderThePanels) {
    struct Row {
        void (TopCellManager::*levelUp)();
        const char* building;
    };
    const engine::Node& topCell = *world->Find("Playfield/TopCell");
    for (const Row& row : {Row{&TopCellManager::OnClickStorageLevelUp, "Playfield/TopCell/Storage"},
                           Row{&TopCellManager::OnCLickWareHouseLevelUp, "Playfield/TopCell/Warehouse"}}) {
        // Filled again for each building, because the level-up before has spent some.
        SetCash("100000");
        (Top().*row.levelUp)();
        // Searched from the root of the world, so a burst under a wrong parent is still found and
        // then fails the check on its ancestors.
        const engine::Node* burst = ShownNamed(world->Root(), "EvolveBurst");
        ASSERT_NE(burst, nullptr) << row.building;
        // Inside the top cell, so an open panel is drawn over it.
        EXPECT_TRUE(Within(*burst, topCell)) << burst->Path();
        // The burst and the building may have different parents, so both are compared in the
        // playfield's own space.
        const engine::Vec2 at = InPlayfield(*burst), building = InPlayfield(*world->Find(row.building));
        EXPECT_NEAR(at.x, building.x, 1) << row.building;
        EXPECT_NEAR(at.y, building.y, 1) << row.building;
        // The first burst must be gone before the next level-up: within three seconds the second
        // would be dropped, and the search would find the old one.
        Advance(3.1);
    }
}

TEST_F(CoinEffects, DeliveredCoinsFlyFromTheWarehouseToTheCashFigure) {
    Top().TryAddCart(ClickerCalculation::getNewVector("50"));
    Top().AddToWareHouse();
    // Just long enough for the first coin to appear but hardly to move, so its place still shows
    // where it started.
    Advance(0.01);
    const engine::Node* coin = world->Find("Playfield/FlyingCoins/FlyingCoin");
    ASSERT_NE(coin, nullptr);
    const engine::Vec2 start = InPlayfield(*world->Find("Playfield/TopCell/Warehouse/CoinFlyPoint"));
    const engine::Vec2 at = InPlayfield(*coin);
    EXPECT_LT(std::hypot(at.x - start.x, at.y - start.y), 30) << at.x << ", " << at.y;
}

TEST_F(CoinEffects, TheCreatureAndCoinSoundsPlayOneOfTheirClips) {
    SoundManager& manager = *SoundManager::Instance();
    for (auto [play, clips] : {std::pair{&SoundManager::PlayDragonSound, &manager.dragonSound},
                               {&SoundManager::PlayCoinCollectionSound, &manager.coinCollection}}) {
        // Buying or unlocking may have played sounds before; cleared, the list holds just the one
        // from this call.
        sounds.clear();
        (manager.*play)();
        ASSERT_EQ(sounds.size(), 1u) << "no clip to play";
        // Any clip of the list will do, so the test does not depend on which one is drawn.
        EXPECT_NE(std::find(clips->begin(), clips->end(), sounds.front()), clips->end()) << sounds.front();
    }
}

TEST_F(CoinEffects, ASecondSoundManagerRemovesItselfAndSoundsGoOnThroughTheFirst) {
    SoundManager* first = SoundManager::Instance();
    engine::Node& second = world->Root().AddChild("SoundManager2");
    second.AddComponent<SoundManager>();
    // Gives the second manager frames in which to remove its whole node, not only its component.
    Advance(0.1);
    EXPECT_EQ(world->Find("SoundManager2"), nullptr);
    EXPECT_EQ(SoundManager::Instance(), first);
    SoundManager::Play(&SoundManager::boost);
    // The last entry is checked, as the list may already hold earlier sounds.
    EXPECT_EQ(sounds.back(), "boost");
}

}  // namespace
}  // namespace chaintest
