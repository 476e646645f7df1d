/*
 * Reads land records from the progress file, one by its key or the whole table. No list is cached:
 * each call queries again and returns fresh records.
 */
#include "store/products_land.h"

DS_ROW_DEFINE(products_land, DBProductsLandInfo, PRODUCTS_LAND_COLUMNS, GetDBProductsLandInfo)

std::shared_ptr<DBProductsLandInfo> DBProductsLandInfo::Create(std::int32_t primarykey) {
    return CreateInit(primarykey);
}

void DBProductsLandInfo::Init(std::int32_t primarykey) {
    LoadWhere(DatabaseManager::Document(), "products_landid", primarykey);
}

DBProductsLandInfo::List DBProductsLandInfo::AllProductsLand() {
    return Select(DatabaseManager::Document(), RecordQuery::OrderedBy("level_id"));
}

DBProductsLandInfo::List DBProductsLandInfo::allProductsLandWithElement(std::int32_t _elementId) {
    // Filters after the full read, so the level_id order is kept.
    return Filter(AllProductsLand(), [&](const auto& r) { return r.elementid == _elementId; });
}
