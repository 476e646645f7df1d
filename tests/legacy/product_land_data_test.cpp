/*
 * Checks how stored lands are listed, how new ones are written and how creatures are placed on
 * them. Each test starts from the four kLands rows; ReloadProductLandData fills the shared
 * AppDelegate list, and placing a creature needs that list because it names a land by its position
 * there, not by its key. The list of creatures is one text column, "0" when empty and otherwise
 * ids joined by commas, which the tests read back from the file.
 */
#include "legacy/product_land_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/app_delegate.h"
#include "legacy/legacy_data_error.h"
#include "legacy_fixture.h"
#include "store/my_products_land.h"
#include "store/products_land.h"

namespace {

// Land 1 is built twice, once on another screen; one land names a land the catalogue lacks.
constexpr const char* kLands = R"sql(
INSERT INTO my_products_land (my_product_landid, product_landid, my_productid, screenid) VALUES
  (1, 1, '0', 0), (2, 2, '5', 0), (3, 1, '0', 1), (4, 9, '0', 0);
)sql";

class ProductLandDataTest : public legacytest::LegacyTest {
  protected:
    void SetUp() override {
        LegacyTest::SetUp();
        PackageAndOpen(kLands);
    }
    // Keys in list order: with {1, 2} loaded, position 0 is the land with key 1 and position 1 the
    // land with key 2.
    static std::vector<int> LoadedKeys() {
        std::vector<int> keys;
        for (const auto& land : AppDelegate::sharedManager().allProductLandData)
            keys.push_back(land->myProductLand->my_product_landid);
        return keys;
    }
    std::string Creatures(int key) const {
        return Query("SELECT my_productid FROM my_products_land WHERE my_product_landid = " + std::to_string(key));
    }
};

TEST_F(ProductLandDataTest, ReloadKeepsTheLandsOfTheLandScreenThatCanBeLoaded) {
    ProductLandData::ReloadProductLandData();
    // Row 3 is left out for its screen 1, row 4 because it names catalogue land 9.
    EXPECT_EQ(LoadedKeys(), (std::vector<int>{1, 2}));
    EXPECT_EQ(AppDelegate::sharedManager().allProductLandData[1]->productLandInfo->land_name, "Sanctuary");
    EXPECT_EQ(ProductLandData::AddProductLandData(4), nullptr) << "its catalogue land is missing";
    EXPECT_EQ(ProductLandData::create(77), nullptr);
    EXPECT_EQ(LoadedKeys(), (std::vector<int>{1, 2}));
}

TEST_F(ProductLandDataTest, ANewLandIsWrittenWithItsCreatureLimitAndListed) {
    ProductLandData::ReloadProductLandData();
    // Tiles are cut towards zero: 2.5 and 7.9 are stored as 2 and 7, and the -1.5 of the next land
    // as -1.
    const auto pool = ProductLandData::CreateProductLandInDatabase(3, 2.5, 7.9);
    const auto sanctuary = ProductLandData::CreateProductLandInDatabase(2, -1.5, 0);
    ASSERT_NE(pool, nullptr);
    ASSERT_NE(sanctuary, nullptr);
    const int poolKey = pool->myProductLand->my_product_landid,
              sanctuaryKey = sanctuary->myProductLand->my_product_landid;
    EXPECT_EQ(LoadedKeys(), (std::vector<int>{1, 2, poolKey, sanctuaryKey}));
    auto row = [&](int key) {
        return Query(
            "SELECT product_landid || ' ' || screenid || ' ' || timestamp || ' ' || tilex || ' ' || tiley || ' ' || "
            "land_level || ' ' || my_productid || ' ' || last_time_coin_collection || ' ' || c2 || ' ' || c6 FROM "
            "my_products_land WHERE my_product_landid = " +
            std::to_string(key));
    };
    // The new land starts at level 1, without creatures and with coins collected from now. Its c2
    // stays 0 although the catalogue limit is 2; only the land of element -1 below stores its
    // limit, 4.
    EXPECT_EQ(row(poolKey), "3 0 0 2 7 1 0 1750000000 0 0");
    EXPECT_EQ(row(sanctuaryKey), "2 0 0 -1 0 1 0 1750000000 4 0") << "a land of every element keeps its limit";

    ProductLandData::ReloadProductLandData();
    EXPECT_EQ(LoadedKeys(), (std::vector<int>{1, 2, poolKey, sanctuaryKey}));
}

TEST_F(ProductLandDataTest, ALandThatCannotBeBuiltWritesNothing) {
    EXPECT_THROW(ProductLandData::CreateProductLandInDatabase(99, 1, 1), LegacyDataError);
    EXPECT_THROW(ProductLandData::CreateProductLandInDatabase(1, INFINITY, 1), std::invalid_argument);
    EXPECT_EQ(Count("my_products_land"), 4);
    // No reload ran in this test, so an entry here could only come from a refused land.
    EXPECT_TRUE(AppDelegate::sharedManager().allProductLandData.empty());
}

TEST_F(ProductLandDataTest, ACreatureLivesOnOneLand) {
    ProductLandData::ReloadProductLandData();  // land 1 empty ("0"), land 2 holding creature 5
    EXPECT_TRUE(ProductLandData::AddProductInProductLand(7, 0));
    EXPECT_EQ(Creatures(1), "7") << "the first creature replaces the 0";
    EXPECT_TRUE(ProductLandData::AddProductInProductLand(9, 0));
    EXPECT_EQ(Creatures(1), "7,9");
    EXPECT_TRUE(ProductLandData::AddProductInProductLand(11, 1));
    EXPECT_EQ(Creatures(2), "5,11");

    // Two lands are loaded, so position 2 is the first one past the end. Creature 7 already lives
    // on the land at position 0 and is refused on both lands, while 12 is free and fails only for
    // its position.
    const struct {
        const char* name;
        int creature, land;
    } refused[] = {
        {"already on this land", 7, 0},
        {"already on another land", 7, 1},
        {"position past the list", 12, 2},
        {"negative position", 12, -1},
        {"no creature", 0, 0},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ProductLandData::AddProductInProductLand(c.creature, c.land));
    }
    // A refusal must leave the stored lists as they were, not just return false.
    EXPECT_EQ(Creatures(1), "7,9");
    EXPECT_EQ(Creatures(2), "5,11");

    const auto& lands = AppDelegate::sharedManager().allProductLandData;
    EXPECT_EQ(ProductLandData::GetProductLandData(9), lands[0]);
    EXPECT_EQ(ProductLandData::GetProductLandData(5), lands[1]);
    EXPECT_EQ(ProductLandData::GetProductLandData(12), nullptr);
    EXPECT_EQ(ProductLandData::GetProductLandData(0), nullptr) << "the 0 of an empty land is no creature";
    EXPECT_EQ(lands[0]->ProductIds(), (std::vector<std::int32_t>{7, 9}));
}

TEST_F(ProductLandDataTest, AnUnreadableCreatureListIsAnErrorAndTheListStays) {
    ProductLandData::ReloadProductLandData();
    // The row is spoiled after a good reload, so that the list in memory still holds both lands
    // when the next calls fail.
    Exec("UPDATE my_products_land SET my_productid = '5,x' WHERE my_product_landid = 2");
    EXPECT_THROW(ProductLandData::create(2), LegacyDataError);
    EXPECT_THROW(ProductLandData::ReloadProductLandData(), LegacyDataError);
    // Land 1 still reads well, so a reload that changed the list as it went could leave only {1}.
    // The old list has to survive whole.
    EXPECT_EQ(LoadedKeys(), (std::vector<int>{1, 2}));
}

}  // namespace
