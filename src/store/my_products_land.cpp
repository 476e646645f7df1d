/*
 * Stores the player's lands in the progress file and lists them, whole or by element. The element
 * is not kept in the row, so it is taken from the catalogue land that product_landid names.
 */
#include "store/my_products_land.h"

#include "store/products_land.h"

DS_ROW_DEFINE(my_products_land, DBMyProductsLand, MY_PRODUCTS_LAND_COLUMNS, GetDBMyProductsLand)

std::shared_ptr<DBMyProductsLand> DBMyProductsLand::Create(std::int32_t primarykey) { return CreateInit(primarykey); }

void DBMyProductsLand::Init(std::int32_t primarykey) {
    LoadWhere(DatabaseManager::Document(), "my_product_landid", primarykey);
}

std::int32_t DBMyProductsLand::InsertIntoDatabase() const { return InsertRow(); }
void DBMyProductsLand::UpdateDatabase() const { UpdateRow(); }
void DBMyProductsLand::DeleteDatabase(std::int32_t primarykey) { DeleteRow(primarykey); }
void DBMyProductsLand::DeleteAllDatabase() { DeleteAllRows(); }

DBMyProductsLand::List DBMyProductsLand::AllActiveProductLands() {
    List lands;
    // One query gets the keys and each land is then loaded by its own, so the cost grows with the
    // number of lands.
    for (std::int32_t key : SelectKeys(DatabaseManager::Document())) lands.push_back(Create(key));
    return lands;
}

DBMyProductsLand::List DBMyProductsLand::allActiveProductLandsWithElementId(std::int32_t _elementId) {
    // Each call loads the whole list again, plus one catalogue land for each entry.
    return Filter(AllActiveProductLands(),
                  [&](const auto& r) { return DBProductsLandInfo::Create(r.product_landid)->elementid == _elementId; });
}

void DBMyProductsLand::SetDefaultValue() { SetDefaults(); }
