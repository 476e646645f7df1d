/*
 * Checks how stored farm rows become FarmData objects and how new farms are written back. Each
 * test starts from the four kFarms rows in a fresh progress file, with the store open and the
 * shared AppDelegate list still empty. ReloadFarmData fills that list and CreateFarmInDatabase
 * adds to it, so the tests that change farms look at both the list, through LoadedKeys, and the
 * file, through SQL.
 */
#include "legacy/farm_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/app_delegate.h"
#include "legacy/legacy_data_error.h"
#include "legacy_fixture.h"
#include "store/farm_info.h"
#include "store/my_farm.h"

namespace {

// Keys and farm ids apart: farm 1 is planted twice, once on another screen, and one farm
// names a farm the catalogue lacks.
constexpr const char* kFarms = R"sql(
INSERT INTO my_farm (my_farmid, farm_id, screenid, my_level) VALUES
  (1, 2, 0, 1), (2, 1, 0, 3), (3, 1, 1, 1), (4, 9, 0, 1);
)sql";

class FarmDataTest : public legacytest::LegacyTest {
  protected:
    void SetUp() override {
        LegacyTest::SetUp();
        PackageAndOpen(kFarms);
    }
    // Keys come in list order, so comparing with {1, 2} checks the order as well as the members.
    static std::vector<int> LoadedKeys() {
        std::vector<int> keys;
        for (const auto& farm : AppDelegate::sharedManager().allFarmData) keys.push_back(farm->myFarm->my_farmid);
        return keys;
    }
};

TEST_F(FarmDataTest, CreateLoadsThePlayerFarmByItsKey) {
    const auto farm = FarmData::Create(1);
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(farm->myFarm->my_farmid, 1);
    EXPECT_EQ(farm->farmInfo->farm_name, "Mushroom");
    // Player farm 1 names catalogue farm 2, whose factor text '90_110_150_120' is in percent: the
    // first part gives 0.9 for time, the last 1.2 for experience.
    EXPECT_FLOAT_EQ(farm->foodDataFactor.timeFactor, 0.9f);
    EXPECT_FLOAT_EQ(farm->foodDataFactor.expFactor, 1.2f);

    EXPECT_EQ(FarmData::Create(2)->myFarm->my_level, 3);
    EXPECT_EQ(FarmData::Create(4), nullptr) << "its catalogue farm is missing";
    EXPECT_EQ(FarmData::Create(77), nullptr);
}

TEST_F(FarmDataTest, FoodPriceAndExperienceScaleTheCatalogueAmounts) {
    const auto scaled = FarmData::Create(1);  // food 110 %, price 150 %, experience 120 %
    const auto plain = FarmData::Create(2);   // every factor 100 %
    // Food 2 shows the rounding: 35 x 1.1 + 0.5 gives 39, while experience, 300 x 1.2 x 12 / 100 =
    // 43.2, is cut to 43. Experience starts from the catalogue price 300, not from the scaled 450.
    const struct {
        int foodInfo;
        int food, price, experience;  // on the scaled farm
        int plainFood, plainPrice, plainExperience;
    } cases[] = {
        // 10 x 1.1 + 0.5 rounds down to 11; 100 x 1.5 + 0.5 to 150; 100 x 1.2 x 5 / 100 is 6.
        {1, 11, 150, 6, 10, 100, 5},
        {2, 39, 450, 43, 35, 300, 36},
        {3, 132, 1200, 288, 120, 800, 240},
        // "2,4,5" and "1,abc" have no amount the farm can read: 0, not a guess.
        {4, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.foodInfo);
        const DBFarmInfo& food = *DBFarmInfo::GetFarmInfo(c.foodInfo);
        EXPECT_EQ(scaled->FoodValueForFoodInfo(food), c.food);
        EXPECT_EQ(scaled->BuyPriceForFoodInfo(food), c.price);
        EXPECT_EQ(scaled->ExperienceForFoodInfo(food), c.experience);
        EXPECT_EQ(plain->FoodValueForFoodInfo(food), c.plainFood);
        EXPECT_EQ(plain->BuyPriceForFoodInfo(food), c.plainPrice);
        EXPECT_EQ(plain->ExperienceForFoodInfo(food), c.plainExperience);
    }
    // A huge amount stays a huge amount instead of wrapping round.
    DBFarmInfo rich;
    // Times 1.1 this amount no longer fits an int, so the result is held at the largest int.
    rich.collect_amount = std::string("2,2147483647");
    EXPECT_EQ(scaled->FoodValueForFoodInfo(rich), 2147483647);
}

TEST_F(FarmDataTest, ReloadKeepsTheFarmsOfTheFarmScreenThatCanBeLoaded) {
    // An entry already in the list has to go: a reload replaces the list. Row 3 is left out for
    // its screen 1, row 4 for its unknown farm 9.
    AppDelegate::sharedManager().allFarmData.push_back(FarmData::Create());
    FarmData::ReloadFarmData();
    EXPECT_EQ(LoadedKeys(), (std::vector<int>{1, 2}));
    EXPECT_EQ(FarmData::AddFarmData(4), nullptr);
    EXPECT_EQ(LoadedKeys(), (std::vector<int>{1, 2}));
}

TEST_F(FarmDataTest, ANewFarmIsWrittenListedAndStillThereAfterAReload) {
    FarmData::ReloadFarmData();
    // Fractions are cut towards zero, not rounded down: 3.9 is stored as tile 3 and -2.7 as tile
    // -2.
    const auto farm = FarmData::CreateFarmInDatabase(3, 3.9, -2.7);
    ASSERT_NE(farm, nullptr);
    const int key = farm->myFarm->my_farmid;
    EXPECT_EQ(LoadedKeys(), (std::vector<int>{1, 2, key}));
    EXPECT_EQ(Query("SELECT farm_id || ' ' || screenid || ' ' || my_level || ' ' || tilex || ' ' || tiley || ' ' || "
                    "time_stamp || ' ' || food_id || ' ' || my_humanId || ' ' || c1 || c9 FROM my_farm WHERE "
                    "my_farmid = " +
                    std::to_string(key)),
              "3 0 1 3 -2 0 0 0 00");

    FarmData::ReloadFarmData();
    EXPECT_EQ(LoadedKeys(), (std::vector<int>{1, 2, key}));
}

TEST_F(FarmDataTest, AFarmThatCannotBePlacedWritesNothing) {
    EXPECT_THROW(FarmData::CreateFarmInDatabase(99, 1, 1), LegacyDataError);
    EXPECT_THROW(FarmData::CreateFarmInDatabase(1, std::nan(""), 1), std::invalid_argument);
    EXPECT_THROW(FarmData::CreateFarmInDatabase(1, 1, 1e12), std::invalid_argument);
    // The four rows are those of kFarms, so no refused farm left a row behind, nor an entry in the
    // list.
    EXPECT_EQ(Count("my_farm"), 4);
    EXPECT_TRUE(AppDelegate::sharedManager().allFarmData.empty());
}

}  // namespace
