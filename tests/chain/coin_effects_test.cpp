// The coin effects: pools, flying coins and level-up bursts.
#include "chain/claim_animation.h"
#include "chain/coin_animation.h"
#include "chain/effect_generator.h"
#include "chain_game.h"
#include "engine/log.h"

namespace chaintest {
namespace {

class CoinEffects : public ChainGame {
  protected:
    void SetUp() override { Launch(); }
    static int ShownCopies(const CoinAnimation::Pool& pool) {
        int shown = 0;
        for (engine::Node* copy : pool.copies) shown += copy->ActiveSelf();
        return shown;
    }
    int Flying() {
        int count = 0;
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
    EXPECT_EQ(coins.allCoins.copies[2]->GetComponent<engine::Animator>()->CurrentState(), "collectCoinV3");
    coins.hideCoinFlow();
    Advance(2);
    EXPECT_EQ(ShownCopies(coins.allCoins), 0);

    EXPECT_TRUE(coins.allCoinsCart.copies.empty()) << "made on first use";
    coins.showCoinFlyCart();
    Advance(3);
    EXPECT_EQ(ShownCopies(coins.allCoinsCart), 7);
    EXPECT_EQ(coins.allCoinsCart.copies[2]->GetComponent<engine::Animator>()->CurrentState(), "coinFly1");
}

TEST_F(CoinEffects, FlyCoinShowsAtMostTenCoinsThatGoWhenTheyArrive) {
    // One coin every 0.1 s, each under way for 0.75 s.
    ClaimAnimation::Instance()->FlyCoin(3, {0, 0}, scene.ui->coinCashEndPos, nullptr);
    Advance(0.25);
    EXPECT_EQ(Flying(), 3);
    Advance(0.75);
    EXPECT_EQ(Flying(), 0);

    ClaimAnimation::Instance()->FlyCoin(25, {0, 0}, scene.ui->coinCashEndPos, nullptr);
    Advance(1.6);
    EXPECT_EQ(Flying(), 1) << "the tenth coin, which left at 0.9 s";
    Advance(0.1);
    EXPECT_EQ(Flying(), 0) << "no eleventh";
}

TEST_F(CoinEffects, TheResourceFlightBurstsTenCoinsOfTypeOneOnlyAndTheyAllArrive) {
    engine::LogCapture log;
    ClaimAnimation::Instance()->PlayResourceClaimAnimation(2, 25, {0, 0}, {300, 300}, nullptr, nullptr);
    Advance(0.1);
    EXPECT_EQ(Flying(), 0);
    ClaimAnimation::Instance()->PlayResourceClaimAnimation(1, 25, {0, 0}, {300, 300}, nullptr, nullptr);
    EXPECT_TRUE(log.Contains("playresourceclaimanimation"));
    Advance(0.5);
    EXPECT_EQ(Flying(), 10);
    Advance(2);
    EXPECT_EQ(Flying(), 0);
}

TEST_F(CoinEffects, TwoLevelUpsWithinThreeSecondsShowOnlyTheFirstBurst) {
    auto& bursts = *EffectGenerator::Instance();
    bursts.EvolveEffect({1, 2, 3}, {0.6f, 0.6f, 0.15f});
    bursts.EvolveEffect({4, 5, 6}, {0.9f, 0.9f, 0.2f});
    ASSERT_EQ(bursts.GetNode().Children().size(), 1u);
    const engine::Node& burst = *bursts.GetNode().Children().front();
    EXPECT_EQ(burst.transform.localPosition, (engine::Vec3{1, 2, 3}));
    EXPECT_EQ(burst.Children().front()->transform.localScale, (engine::Vec3{0.6f, 0.6f, 0.15f}));
    Advance(3.1);
    EXPECT_TRUE(bursts.GetNode().Children().empty());
    bursts.EvolveEffect({4, 5, 6}, {0.9f, 0.9f, 0.2f});
    EXPECT_EQ(bursts.GetNode().Children().size(), 1u);
}

TEST_F(CoinEffects, ASecondSoundManagerRemovesItselfAndSoundsGoOnThroughTheFirst) {
    SoundManager* first = SoundManager::Instance();
    engine::Node& second = world->Root().AddChild("SoundManager2");
    second.AddComponent<SoundManager>();
    Advance(0.1);
    EXPECT_EQ(world->Find("SoundManager2"), nullptr);
    EXPECT_EQ(SoundManager::Instance(), first);
    SoundManager::Play(&SoundManager::boost);
    EXPECT_EQ(sounds.back(), "boost");
}

}  // namespace
}  // namespace chaintest
