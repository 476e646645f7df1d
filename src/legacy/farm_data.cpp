/*
 * Joins a player's farm row with its catalogue row and growth factors, and keeps the list of
 * loaded farms in AppDelegate. Create by key is the one loader: the reload, AddFarmData and,
 * through it, CreateFarmInDatabase all build their farms there. A new farm is therefore written
 * first and then loaded back by its new key.
 */
#include "legacy/farm_data.h"

#include <string>

#include "core/app_delegate.h"
#include "core/log.h"
#include "legacy/legacy_data_error.h"
#include "legacy/legacy_numbers.h"
#include "store/database_manager.h"
#include "store/farm_info.h"
#include "store/my_farm.h"

std::shared_ptr<FarmData> FarmData::Create() { return std::make_shared<FarmData>(); }

bool FarmData::Init() { return true; }

std::shared_ptr<FarmData> FarmData::Create(std::int32_t my_farm_id) {
    // By key: DBMyFarm::Create selects on farm_id and would answer another farm of that kind.
    auto myFarm = DBMyFarm::CreateByMyFarmId(my_farm_id);
    // A key of 0 marks a row that was not found, here and for the catalogue farm below.
    if (myFarm->my_farmid == 0) return nullptr;
    auto farmInfo = DBFarmInfo::GetFarmInfo(myFarm->farm_id);
    if (farmInfo->farm_id == 0) return nullptr;
    auto farm = Create();
    farm->myFarm = std::move(myFarm);
    farm->farmInfo = std::move(farmInfo);
    Log::L("farmInfo.farm_factor " + farm->farmInfo->farm_factor.value_or(""));
    farm->foodDataFactor = FoodDataFactor::Create(farm->farmInfo->farm_factor.value_or(""));
    return farm;
}

std::int32_t FarmData::FoodValueForFoodInfo(const DBFarmInfo& foodInfo) const {
    // Adding a half before the floor rounds to nearest: an amount of 25 at factor 1.5 is 37.5 and
    // yields 38.
    return legacy::FloorToInt32(legacy::AmountOf(foodInfo.collect_amount) * double{foodDataFactor.foodFactor} + 0.5);
}

std::int32_t FarmData::BuyPriceForFoodInfo(const DBFarmInfo& foodInfo) const {
    return legacy::FloorToInt32(legacy::AmountOf(foodInfo.buy_price) * double{foodDataFactor.priceFactor} + 0.5);
}

std::int32_t FarmData::ExperienceForFoodInfo(const DBFarmInfo& foodInfo) const {
    // Experience is a percentage of the scaled price and is rounded down, without the added half:
    // price 50, factor 1.5 and experience 5 give 3.75, so 3.
    return legacy::FloorToInt32(legacy::AmountOf(foodInfo.buy_price) * double{foodDataFactor.expFactor} *
                                foodInfo.experience / 100.0);
}

void FarmData::ReloadFarmData() {
    // Built aside, so a failing row leaves the list as it was.
    std::vector<std::shared_ptr<FarmData>> farms;
    // Each row is loaded again by its key, and a farm whose catalogue row is missing is left out.
    for (const auto& row : DBMyFarm::Select(DatabaseManager::Document(), RecordQuery::Where("screenid", FarmScreenId)))
        if (auto farm = Create(row->my_farmid)) farms.push_back(std::move(farm));
    AppDelegate::sharedManager().allFarmData = std::move(farms);
}

std::shared_ptr<FarmData> FarmData::AddFarmData(std::int32_t my_farmid) {
    auto farm = Create(my_farmid);
    if (farm) AppDelegate::sharedManager().allFarmData.push_back(farm);
    return farm;
}

std::shared_ptr<FarmData> FarmData::CreateFarmInDatabase(std::int32_t farmid, double x, double y) {
    const auto farmInfo = DBFarmInfo::GetFarmInfo(farmid);
    // This check and both tile conversions can throw, so they come before the insert.
    if (farmInfo->farm_id == 0) throw LegacyDataError("farm_info has no farm " + std::to_string(farmid));
    auto row = DBMyFarm::Create();
    row->SetDefaultValue();
    row->farm_id = farmInfo->farm_id;
    row->tilex = legacy::TruncateTile(x);
    row->tiley = legacy::TruncateTile(y);
    row->time_stamp = 0;
    row->food_id = 0;
    row->my_humanId = 0;
    row->screenid = FarmScreenId;
    row->my_level = 1;
    return AddFarmData(row->InsertIntoDatabase());
}

void FarmData::LoadFarm(std::int32_t /*index*/) {}

void FarmData::RestoreFarm() {}
