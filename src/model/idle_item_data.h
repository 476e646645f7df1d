#pragma once
// One station of the chain (a floor, the storage, the warehouse): its catalogue row, the
// player's progress row and its level-up rows, and the figures computed from them.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/big_number.h"
#include "core/level_growth.h"

class DBIdleMyItem;
class DBIdleItem;
class DBIdleItemLevelUp;
class IdleManagerData;
class ProductData;

class IdleItemData {
  public:
    std::shared_ptr<DBIdleMyItem> myItem;
    std::shared_ptr<DBIdleItem> itemInfo;  // the catalogue's cached record, shared
    std::vector<std::shared_ptr<DBIdleItemLevelUp>> allItemLevelUp;
    std::shared_ptr<IdleManagerData> idleManagerData;
    std::shared_ptr<ProductData> myProductData;

    // Rebuilds AppDelegate::allIdleItemData and creates the progress rows of catalogue
    // stations the player lacks.
    static void ReloadIdleItemData();
    static void AddIdleItemData(int my_item_id);
    static void CreateIdleItemInDatabase(int item_id, int level);
    static std::vector<std::shared_ptr<IdleItemData>> GetAllIdleItemForType(int item_type);
    static std::shared_ptr<IdleItemData> GetIdleItemForItem(int idle_item_id);

    // The figure at one level. A station without a level-up row has no base and throws
    // std::runtime_error naming it.
    BigNumber GetLevelUpPriceForLevel(int levelId) const;
    BigNumber GetTotalExtractionForLevel(int levelId) const;
    BigNumber GetMiningSpeedForLevel(int levelId) const;
    BigNumber GetWorkerCapacityForLevel(int levelId) const;

    // Sums over `totalLevel` levels from the current item_my_level on.
    BigNumber GetLevelUpPrice(int totalLevel) const;
    BigNumber GetTotalExtraction(int totalLevel) const;
    BigNumber GetMiningSpeed(int totalLevel) const;
    BigNumber GetWorkerCapacity(int totalLevel) const;

    void AddManagerData(int my_manager_id);
    void RemoveManagerData();
    void AddProductData(int my_product_id);
    void RemoveProductData();

    // Builds the station of one progress row.
    explicit IdleItemData(int my_item_id);

  private:
    BigNumber ValueForLevel(LevelFigure figure, int levelId) const;
    BigNumber ComputeValueForLevel(LevelFigure figure, int levelId) const;
    BigNumber SumForLevels(LevelFigure figure, int totalLevel) const;
    // A figure at a level depends on the catalogue rows alone, so each is worked out once:
    // the chain asks for them at every trip and delivery.
    mutable std::map<std::pair<LevelFigure, int>, BigNumber> valuesByLevel;
    mutable std::map<std::tuple<LevelFigure, int, int>, BigNumber> sumsByLevel;  // from a level, of levels
};
