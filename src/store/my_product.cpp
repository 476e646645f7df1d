/*
 * Stores the creatures the player owns in the progress file and holds the price ladder for
 * upgrading them. A record is found by its own key or by productid, and its my_level then picks
 * the price. Prices are cost strings of "type,amount" pairs joined by ";", with foods as type 2
 * and coins as type 1.
 */
#include "store/my_product.h"

#include "store/record_log.h"

DS_ROW_DEFINE(my_product, DBMyProduct, MY_PRODUCT_COLUMNS, GetDBMyProduct)

// Levels 0 to 99, ten a line; each is foods then coins.
const std::array<std::string, 100> DBMyProduct::updatePrice{
    "2,0;1,0",       "2,20;1,5",      "2,25;1,5",      "2,30;1,5",      "2,35;1,5",      "2,40;1,5",
    "2,45;1,7",      "2,50;1,7",      "2,55;1,7",      "2,60;1,7",      "2,72;1,7",      "2,122;1,10",
    "2,137;1,10",    "2,151;1,10",    "2,166;1,10",    "2,180;1,10",    "2,259;1,10",    "2,278;1,10",
    "2,298;1,10",    "2,317;1,10",    "2,336;1,10",    "2,576;1,10",    "2,648;1,10",    "2,720;1,10",
    "2,792;1,10",    "2,864;1,10",    "2,1248;1,10",   "2,1344;1,10",   "2,1440;1,10",   "2,1536;1,10",
    "2,1632;1,15",   "2,2160;1,15",   "2,2280;1,15",   "2,2400;1,15",   "2,2520;1,15",   "2,2640;1,15",
    "2,3312;1,15",   "2,3456;1,15",   "2,3600;1,15",   "2,3744;1,15",   "2,3888;1,15",   "2,4704;1,15",
    "2,4872;1,15",   "2,5040;1,15",   "2,5208;1,15",   "2,5376;1,15",   "2,6336;1,15",   "2,6528;1,15",
    "2,6720;1,15",   "2,6912;1,15",   "2,7296;1,20",   "2,8640;1,20",   "2,9072;1,20",   "2,10560;1,20",
    "2,11040;1,20",  "2,11520;1,20",  "2,12000;1,20",  "2,12480;1,20",  "2,14256;1,20",  "2,14784;1,20",
    "2,15312;1,20",  "2,16104;1,20",  "2,16896;1,20",  "2,19296;1,20",  "2,20160;1,20",  "2,21024;1,20",
    "2,23712;1,20",  "2,24648;1,20",  "2,27552;1,20",  "2,28560;1,20",  "2,29568;1,20",  "2,30912;1,20",
    "2,32256;1,20",  "2,36000;1,20",  "2,37440;1,20",  "2,38880;1,20",  "2,40320;1,20",  "2,41760;1,20",
    "2,46080;1,20",  "2,47616;1,20",  "2,49152;1,20",  "2,54264;1,20",  "2,56304;1,20",  "2,61776;1,20",
    "2,63936;1,20",  "2,66096;1,20",  "2,72048;1,20",  "2,74328;1,20",  "2,80640;1,20",  "2,83040;1,20",
    "2,85440;1,20",  "2,92736;1,20",  "2,95760;1,20",  "2,104000;1,20", "2,107000;1,20", "2,110000;1,20",
    "2,119000;1,20", "2,122000;1,20", "2,131000;1,20", "2,134000;1,20",
};

std::shared_ptr<DBMyProduct> DBMyProduct::Create(std::int32_t primaryKey) { return CreateInit(primaryKey); }

void DBMyProduct::Init(std::int32_t primaryKey) { LoadWhere(DatabaseManager::Document(), "my_productid", primaryKey); }

// Several owned creatures can share a productid, and this returns one of them; use Create with
// my_productid to reach a particular one.
std::shared_ptr<DBMyProduct> DBMyProduct::CreateByProductId(std::int32_t productId) {
    return CreateWhere(DatabaseManager::Document(), "productid", productId);
}

void DBMyProduct::SetDefaultValue() { SetDefaults(); }

// The insert returns the new key, and storing it lets this record name its own row from then on.
void DBMyProduct::InsertIntoDatabase() { my_productid = InsertRow(); }
void DBMyProduct::UpdateDatabase() const { UpdateRow(); }
void DBMyProduct::DeleteDatabase(std::int32_t primaryKey) { DeleteRow(primaryKey); }
void DBMyProduct::DeleteAllDatabase() { DeleteAllRows(); }

std::string DBMyProduct::getUpdatePrice() const {
    // The lower bound matters as much as the upper one, since a negative level would index far
    // outside the array. Level 0 gives "2,0;1,0", level 10 "2,72;1,7" and level 99
    // "2,134000;1,20"; -1 and 100 both fall through to the off-ladder price.
    if (my_level >= 0 && my_level < static_cast<std::int32_t>(updatePrice.size())) return updatePrice[my_level];
    return OffLadderUpdatePrice;
}

void DBMyProduct::showDBMyProduct() const { LogRecordFields(*this); }
