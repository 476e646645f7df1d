/*
 * Joins the player's land rows with their catalogue rows and keeps the results in the hub's
 * allProductLandData. The reload and the single add both load a land through create(id), which
 * turns away one that lacks either row. The my_productid text of a row is the record of who lives
 * there: it is parsed afresh at each lookup and rewritten whole when a creature moves in.
 */
#include "legacy/product_land_data.h"

#include <algorithm>
#include <string>

#include "core/app_delegate.h"
#include "legacy/legacy_data_error.h"
#include "legacy/legacy_numbers.h"
#include "store/database_manager.h"
#include "store/my_products_land.h"
#include "store/products_land.h"

namespace {
// The creature list of a land without creatures.
const std::string kNoCreatures = "0";
}  // namespace

std::shared_ptr<ProductLandData> ProductLandData::create() { return std::make_shared<ProductLandData>(); }

bool ProductLandData::init() { return true; }

std::shared_ptr<ProductLandData> ProductLandData::create(std::int32_t myProductLandId) {
    auto myLand = DBMyProductsLand::Create(myProductLandId);
    // A missing row shows as key 0 on the returned object, not as a null pointer; the catalogue
    // lookup below follows the same rule.
    if (myLand->my_product_landid == 0) return nullptr;
    auto info = DBProductsLandInfo::Create(myLand->product_landid);
    if (info->products_landid == 0) return nullptr;
    auto land = create();
    land->productLandInfo = std::move(info);
    land->myProductLand = std::move(myLand);
    land->ProductIds();  // an unreadable list is reported now, not at the first lookup
    return land;
}

// Nothing is cached, so the answer follows the row's text at once. A null text reads as "0" and
// zeros are then erased: "0" gives an empty list, and "0,5,7" gives 5 and 7.
std::vector<std::int32_t> ProductLandData::ProductIds() const {
    auto ids = legacy::ParseNumberList(
        myProductLand->my_productid.value_or(kNoCreatures), ",",
        "my_products_land row " + std::to_string(myProductLand->my_product_landid) + ": my_productid");
    std::erase(ids, 0);
    return ids;
}

void ProductLandData::ReloadProductLandData() {
    // Built aside, so a failing row leaves the list as it was.
    std::vector<std::shared_ptr<ProductLandData>> lands;
    for (const auto& row :
         DBMyProductsLand::Select(DatabaseManager::Document(), RecordQuery::Where("screenid", LandScreenId)))
        if (auto land = create(row->my_product_landid)) lands.push_back(std::move(land));
    // Positions passed to AddProductInProductLand refer to this list, so one taken before a reload
    // may point to a different land afterwards.
    AppDelegate::sharedManager().allProductLandData = std::move(lands);
}

std::shared_ptr<ProductLandData> ProductLandData::AddProductLandData(std::int32_t id) {
    auto land = create(id);
    if (land) AppDelegate::sharedManager().allProductLandData.push_back(land);
    return land;
}

std::shared_ptr<ProductLandData> ProductLandData::CreateProductLandInDatabase(std::int32_t product_landid, double x,
                                                                              double y) {
    const auto info = DBProductsLandInfo::Create(product_landid);
    if (info->products_landid == 0)
        throw LegacyDataError("products_land has no land " + std::to_string(product_landid));
    auto row = DBMyProductsLand::Create();
    // Defaults go in before the assignments below, so that they cannot overwrite the values chosen
    // here.
    row->SetDefaultValue();
    row->product_landid = info->products_landid;
    row->screenid = LandScreenId;
    row->timestamp = 0;
    row->tilex = legacy::TruncateTile(x);
    row->tiley = legacy::TruncateTile(y);
    row->land_level = 1;
    row->my_productid = kNoCreatures;
    row->last_time_coin_collection = std::to_string(AppDelegate::GetTime());
    // Only a land of every element keeps a creature limit of its own.
    row->product_limit = info->elementid == EveryElement ? std::to_string(info->product_limit) : "0";
    // The insert answers the new row's key, and the land is loaded back through it, so a new land
    // passes the same checks as a reloaded one. The steps that can reject the input come before
    // this write.
    return AddProductLandData(row->InsertIntoDatabase());
}

bool ProductLandData::AddProductInProductLand(std::int32_t my_productid, std::int32_t landObjectAtIndex) {
    const auto& lands = AppDelegate::sharedManager().allProductLandData;
    // Id 0 stands for no creature and ProductIds would erase it again, so it could never be found
    // after being stored.
    if (my_productid < 1 || landObjectAtIndex < 0 || static_cast<std::size_t>(landObjectAtIndex) >= lands.size())
        return false;
    // A creature lives on one land; a second entry would make the lookup answer either.
    if (GetProductLandData(my_productid)) return false;
    const auto& land = lands[static_cast<std::size_t>(landObjectAtIndex)];
    // Starting from the parsed ids drops the "0" placeholder: adding creature 7 to "0" stores "7",
    // and adding 9 after that stores "7,9".
    std::vector<std::int32_t> ids = land->ProductIds();
    ids.push_back(my_productid);
    std::string text;
    for (std::int32_t id : ids) {
        if (!text.empty()) text += ',';
        text += std::to_string(id);
    }
    land->myProductLand->my_productid = text;
    land->myProductLand->UpdateDatabase();
    return true;
}

// Searches the loaded lands only and parses each one's text until a match is found. Id 0 matches
// no land, as zeros are erased from the lists.
std::shared_ptr<ProductLandData> ProductLandData::GetProductLandData(std::int32_t my_productid) {
    for (const auto& land : AppDelegate::sharedManager().allProductLandData) {
        const auto ids = land->ProductIds();
        if (std::find(ids.begin(), ids.end(), my_productid) != ids.end()) return land;
    }
    return nullptr;
}
