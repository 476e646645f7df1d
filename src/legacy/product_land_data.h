#pragma once
// A land the player has built, with its catalogue land and the creatures living on it.
#include <cstdint>
#include <memory>
#include <vector>

class DBProductsLandInfo;
class DBMyProductsLand;

class ProductLandData {
  public:
    std::shared_ptr<DBProductsLandInfo> productLandInfo;
    std::shared_ptr<DBMyProductsLand> myProductLand;

    // Lands the reload picks up, and the screen new lands are placed on.
    static constexpr std::int32_t LandScreenId = 0;
    // The catalogue element of a land that takes creatures of every element.
    static constexpr std::int32_t EveryElement = -1;

    static std::shared_ptr<ProductLandData> create();
    bool init();
    // The player land with that key and its catalogue land; none when either is missing.
    // Throws LegacyDataError when its creature list is not a list of whole numbers.
    static std::shared_ptr<ProductLandData> create(std::int32_t myProductLandId);

    // Rebuilds AppDelegate::allProductLandData from the player lands of LandScreenId.
    static void ReloadProductLandData();
    // Appends the land and returns it; none (nothing appended) when it cannot be loaded.
    static std::shared_ptr<ProductLandData> AddProductLandData(std::int32_t id);
    // Builds a land of the catalogue at the tile (x, y) truncated and adds it to the list.
    // Throws LegacyDataError for a land the catalogue lacks and std::invalid_argument for a
    // tile outside int32; nothing is written then.
    static std::shared_ptr<ProductLandData> CreateProductLandInDatabase(std::int32_t product_landid, double x,
                                                                        double y);

    // Puts the owned creature my_productid on the land at that position of the list and
    // writes the row. Nothing happens, and false is answered, for a position outside the
    // list, an id below 1, or a creature that already lives on a land.
    static bool AddProductInProductLand(std::int32_t my_productid, std::int32_t landObjectAtIndex);
    // The first loaded land the owned creature lives on, else none.
    static std::shared_ptr<ProductLandData> GetProductLandData(std::int32_t my_productid);

    // The owned creatures on this land, in the order they came.
    std::vector<std::int32_t> ProductIds() const;
};
