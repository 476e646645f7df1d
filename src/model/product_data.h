#pragma once
// One creature the player owns, with its catalogue rows, and the lists of owned and
// not-yet-owned creatures.
#include <memory>
#include <string>
#include <vector>

#include "core/enums.h"

class DBMyFighter;
class DBMyProduct;
class DBFighterInfo;
class DBProductInfo;
class DBFighterUpdate;
class DBFighterEvolve;

class ProductData {
  public:
    std::shared_ptr<DBMyFighter> myFighter;
    std::shared_ptr<DBMyProduct> myProduct;
    std::shared_ptr<DBFighterInfo> fighterInfo;
    std::shared_ptr<DBProductInfo> productInfo;
    std::shared_ptr<DBFighterUpdate> fighterUpdateInfo;
    std::shared_ptr<DBFighterEvolve> fighterEvolveInfo;
    std::string strFighterUpdatePrice;

    // Catalogue records of the creatures the player owns none of, in catalogue order.
    static std::vector<std::shared_ptr<DBProductInfo>> allNotBuyProduct;

    static void ReloadProductData();
    static void AddProductData(int my_productid);
    static std::vector<std::shared_ptr<DBProductInfo>>& GetAllNotBuyProduct();
    static void SetNotBuyToBuyProduct(int productId);
    // Writes the rows of a new creature and, unless it is an egg, places it on the idle
    // item at AppDelegate::selectedIdleItemDataIndex. Returns the owned creature's id.
    static int CreateProductInDatabase(int productId, bool isProductEgg, int level, const std::string& strSlotInfo);

    static std::shared_ptr<ProductData> GetProductData(int my_productid);
    static std::shared_ptr<ProductData> GetProductDataForProductId(int productId);
    static bool IsMyProductById(int productId);
    static std::vector<std::shared_ptr<ProductData>> AllActiveProductDataForProductId(int productId);
    static int TotalActiveProductCount(int productId);

    static std::shared_ptr<ProductData> GetSelectedProductData();
    static int GetSelectedProductIndex();
    static int getObjectAtIndex(const std::shared_ptr<ProductData>& productData);

    // Battle data of the earlier design; nothing in the idle game calls these but the
    // companion row of a new creature.
    // Inserts a my_fighter row of that catalogue creature with the figures and skills of its
    // fighter row (DBFighterInfo::GetFighterInfo), a name drawn from Constants::allFighterName
    // and the fresh-row values; returns it.
    static std::shared_ptr<DBMyFighter> InsertIntoMyFighter(int my_productid, int productId, int level,
                                                            OwnerShip ownership, int battleId);
    // An opponent of that battle (ownership 2, no owned creature). Throws
    // std::invalid_argument when the fighter catalogue lacks that exact creature.
    static std::shared_ptr<DBMyFighter> CreateOpponentFighterInDatabase(int productId, int battleId, int level);
    // The hatched creatures in the line-up of that battle type, by their position in it.
    static std::vector<std::shared_ptr<ProductData>> GetFighterList(int battleType);
    // The opponent rows of that battle, in table order.
    static std::vector<std::shared_ptr<DBMyFighter>> GetOpponentFighterList(int battleId);
    // The earlier design's purchase confirmation; the idle game's shop buys through
    // CreateProductInDatabase, so this does nothing.
    static void BuyProductFinal(const DBProductInfo& productInfo);

    // Builds the owned creature of one my_product row.
    explicit ProductData(int my_productid);

  private:
    void SetUpgradeData();
    void CheckSkillList();
};
