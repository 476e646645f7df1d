#pragma once
// One creature the player owns, with its catalogue rows, and the lists of owned and
// not-yet-owned creatures.
#include <memory>
#include <string>
#include <vector>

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

    // Builds the owned creature of one my_product row.
    explicit ProductData(int my_productid);

  private:
    void SetUpgradeData();
    void CheckSkillList();
};
