#pragma once
// A farm the player has placed, with its catalogue farm and the factors it grows with.
#include <cstdint>
#include <memory>

#include "legacy/food_data_factor.h"

class DBMyFarm;
class DBFarmInfo;

class FarmData {
  public:
    std::shared_ptr<DBMyFarm> myFarm;
    std::shared_ptr<DBFarmInfo> farmInfo;
    FoodDataFactor foodDataFactor;

    // Farms the reload picks up, and the screen new farms are placed on.
    static constexpr std::int32_t FarmScreenId = 0;

    static std::shared_ptr<FarmData> Create();
    bool Init();
    // The player farm with that key and its catalogue farm; none when either is missing.
    static std::shared_ptr<FarmData> Create(std::int32_t my_farm_id);

    // What a food of the catalogue yields, costs and teaches on this farm: its amount
    // ("resource,amount"; 0 for any other text) scaled by the farm's factors.
    std::int32_t FoodValueForFoodInfo(const DBFarmInfo& foodInfo) const;
    std::int32_t BuyPriceForFoodInfo(const DBFarmInfo& foodInfo) const;
    std::int32_t ExperienceForFoodInfo(const DBFarmInfo& foodInfo) const;

    // Rebuilds AppDelegate::allFarmData from the player farms of FarmScreenId.
    static void ReloadFarmData();
    // Appends the farm and returns it; none (nothing appended) when it cannot be loaded.
    static std::shared_ptr<FarmData> AddFarmData(std::int32_t my_farmid);
    // Places a farm of the catalogue at the tile (x, y) truncated, and adds it to the list.
    // Throws LegacyDataError for a farm the catalogue lacks and std::invalid_argument for a
    // tile outside int32; nothing is written then.
    static std::shared_ptr<FarmData> CreateFarmInDatabase(std::int32_t farmid, double x, double y);

    // The earlier design drew and restored farms on its farm screen; the game has none.
    void LoadFarm(std::int32_t index);
    void RestoreFarm();
};
