#include "core/constants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/random.h"

namespace {

TEST(ConstantsTest, StoredKeyLiteralsAreExact) {
    const std::pair<const std::string&, const char*> keys[] = {
        {Constants::dbVersionString, "DBversion"},
        {Constants::SelectedProdcutId, "SelectedProdcutId"},
        {Constants::domainId, "DomainId"},
        {Constants::tagOfflineEarning, "TagOfflineEarning"},
        {Constants::SessionCounter, "gameOpenCounter"},
        {Constants::chineseVersion, "IsChineseVersion"},
        {Constants::levelUnderWater, "levelUnderWater"},
        {Constants::crossPromoMiniAdCounter, "crossPromoMiniAdCounter"},
        {Constants::vibration, "virbration"},
        {Constants::sound, "sound"},
        {Constants::iapPanelDirectionTracker, "iapPanelDirectionTracker"},
        {Constants::totalVictory, "totalVictory"},
        {Constants::tryThisSharkCount, "TryThisSharkCount"},
        {Constants::tryThisSharkID, "TryThisSharkID"},
        {Constants::tryingSharkBool, "TryingSharkBool"},
        {Constants::adViewCount, "AdViewCount"},
    };
    for (const auto& [field, literal] : keys) EXPECT_EQ(field, literal);
}

TEST(ConstantsTest, BuiltKeys) {
    EXPECT_EQ(Constants::GetMapIndexKey(0), "PlayCount0");
    EXPECT_EQ(Constants::GetMapIndexKey(-1), "PlayCount-1");
    EXPECT_EQ(Constants::GetMapIndexKey(12), "PlayCount12");
    EXPECT_EQ(Constants::GetAdViewCountTag(2808), "2808AdViewCount");
}

TEST(ConstantsTest, FolderPathsFollowTheirParents) {
    EXPECT_EQ(Constants::folderResourcesAnimalIcon, "Animal/Icon/");
    EXPECT_EQ(Constants::folderResourcesAnimalAnimation, "Animal/Animation/");
    EXPECT_EQ(Constants::folderResourcesImagesStoreProductUpdateBackground, "Images/Store/ProductUpdate/Background/");
    EXPECT_EQ(Constants::folderResourcesImagesStoreIslandThumbnails, "Images/Store/Island/Thumbnails/");
    EXPECT_EQ(Constants::folderImagesFightLowResulation, "Images/Fight/LowResulation/");
    EXPECT_EQ(Constants::folderResourcesFarmLand, "Images/Farm/");
}

TEST(ConstantsTest, SharedWaitDurations) {
    EXPECT_EQ(Constants::oneSec.seconds, 1);
    EXPECT_EQ(Constants::fifteenSec.seconds, 15);
    EXPECT_EQ(Constants::jackpotAppearDelay.seconds, 90);
    EXPECT_EQ(Constants::jackpotDisappearDelay.seconds, 30);
}

// These numbers are written to the preference store and the database and passed to the
// panel calls; a renumbering would corrupt existing saves.
TEST(ConstantsTest, StoredEnumerationValues) {
    const std::pair<int, int> values[] = {
        {static_cast<int>(DomainType::A), 1},
        {static_cast<int>(DomainType::B), 2},
        {static_cast<int>(ContentState::locked), -1},
        {static_cast<int>(ContentState::readytounlocked), 0},
        {static_cast<int>(ContentState::unlocked), 1},
        {static_cast<int>(type::typeWarehouse), 101},
        {static_cast<int>(type::typeStorage), 102},
        {static_cast<int>(type::typeCell), 103},
        {static_cast<int>(type::typeBarrier), 104},
        {static_cast<int>(costType::Free), 0},
        {static_cast<int>(costType::Ad), 1},
        {static_cast<int>(costType::Paid), 2},
        {static_cast<int>(OwnerShip::owned), 1},
        {static_cast<int>(OwnerShip::opponent), 2},
        {static_cast<int>(Age::Baby), 1},
        {static_cast<int>(Age::Adult), 4},
        {static_cast<int>(Age::OldY), 9},
        {static_cast<int>(ResourceIndex::productRewardIndex), -2},
        {static_cast<int>(ResourceIndex::xpIndex), -1},
        {static_cast<int>(ResourceIndex::coinsIndex), 1},
        {static_cast<int>(ResourceIndex::foodsIndex), 2},
        {static_cast<int>(ResourceIndex::bucksIndex), 3},
        {static_cast<int>(ResourceIndex::evoMatarialsIndex), 4},
        {static_cast<int>(ResourceIndex::cashIndex), 1001},
        {static_cast<int>(ResourceIndex::superCashIndex), 1002},
        {static_cast<int>(ResourceIndex::idleCashIndex), 1003},
        {static_cast<int>(Panel::Home), 1},
        {static_cast<int>(Panel::PanelLevelUp), 2},
        {static_cast<int>(Panel::PanelOfflineEarning), 3},
        {static_cast<int>(Panel::PanelAdBoost), 4},
        {static_cast<int>(Panel::PanelDragon), 5},
        {static_cast<int>(Panel::PanelPgBoard), 6},
        {static_cast<int>(Panel::PanelJackpot), 7},
        {static_cast<int>(Panel::PanelAlert), 8},
        {static_cast<int>(Panel::Panel100x), 9},
        {static_cast<int>(Panel::sioStart), 101},
        {static_cast<int>(Panel::RewardClaim), 108},
        {static_cast<int>(Panel::buyProductByPlay), 120},
        {static_cast<int>(Panel::IAPSmall), 122},
        {static_cast<int>(Panel::IAPOld), 124},
        {static_cast<int>(Panel::PackChest), 130},
        {static_cast<int>(Panel::PurchaseCompleted), 140},
        {static_cast<int>(Panel::VictoryIAP), 150},
        {static_cast<int>(Panel::PGBoard), 152},
        {static_cast<int>(Panel::PanelInstantCash), 153},
        {static_cast<int>(Panel::PanelGetFreeGemPopup), 154},
        {static_cast<int>(Panel::ProductDetail), 201},
        {static_cast<int>(BattleType::TowerOblivion), 1094},
        {static_cast<int>(BattleType::Colosseum), 1099},
        {static_cast<int>(QuestType::WatchAd), 108},
        {static_cast<int>(warehouseType::minor_count), 4},
    };
    for (std::size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(values[i].first, values[i].second) << "entry " << i;
    }
}

TEST(ConstantsTest, BotNameListDrawsDistinctNames) {
    engine::Random::Shared().Seed(7);
    const auto all = Constants::GetBotNameList(21);
    ASSERT_EQ(all.size(), 21u);
    auto sortedAll = all;
    auto sortedSource = Constants::BotName;
    std::sort(sortedAll.begin(), sortedAll.end());
    std::sort(sortedSource.begin(), sortedSource.end());
    EXPECT_EQ(sortedAll, sortedSource);

    const auto five = Constants::GetBotNameList(5);
    EXPECT_EQ(std::set<std::string>(five.begin(), five.end()).size(), 5u);
    const auto one = Constants::GetBotNameList(1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_NE(std::find(Constants::BotName.begin(), Constants::BotName.end(), one[0]), Constants::BotName.end());
}

TEST(ConstantsTest, BotNameListRejectsImpossibleLengths) {
    for (int length : {0, -3, 22}) {
        EXPECT_THROW(Constants::GetBotNameList(length), std::out_of_range) << length;
    }
}

TEST(ConstantsTest, CoinLevelMultiplierScalesByMap) {
    EXPECT_EQ(Constants::CoinLevelMultiplier(7, 0), 7);
    EXPECT_EQ(Constants::CoinLevelMultiplier(7, 2), 21);
    EXPECT_EQ(Constants::CoinLevelMultiplier(2147483647, 1), -2);  // wraps, no undefined overflow
}

}  // namespace
