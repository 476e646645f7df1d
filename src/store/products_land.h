/*
 * Declares the columns of the products_land table once and derives from that list both a plain row
 * class and the record class callers use. A row read from the table is copied field by field into
 * a DBProductsLandInfo. Create makes a record and lets Init load it by key.
 */
#pragma once
// Land catalogue of the earlier farm design.
#include <cstdint>
#include <vector>

#include "store/record.h"

// The column and the field differ in two entries: c1 is read into capacity and c2 into
// product_land_update, so the wrapper has no members c1 and c2.
#define PRODUCTS_LAND_COLUMNS(C)                      \
    C(std::int32_t, products_landid, products_landid) \
    C(std::int32_t, elementid, elementid)             \
    C(DbText, land_name, land_name)                   \
    C(std::int32_t, build_time, build_time)           \
    C(std::int32_t, level_id, level_id)               \
    C(std::int32_t, buy_coins, buy_coins)             \
    C(std::int32_t, buy_bucks, buy_bucks)             \
    C(std::int32_t, sell_coins, sell_coins)           \
    C(std::int32_t, sell_bucks, sell_bucks)           \
    C(std::int32_t, tilex, tilex)                     \
    C(std::int32_t, tiley, tiley)                     \
    C(std::int32_t, product_limit, product_limit)     \
    C(std::int32_t, experience, experience)           \
    C(std::int32_t, c1, capacity)                     \
    C(std::int32_t, c2, product_land_update)          \
    C(DbText, c3, c3)                                 \
    C(DbText, c4, c4)                                 \
    C(DbText, c5, c5)                                 \
    C(DbText, c6, c6)                                 \
    C(DbText, c7, c7)                                 \
    C(DbText, c8, c8)                                 \
    C(DbText, c9, c9)

DS_ROW(products_land, DBProductsLandInfo, PRODUCTS_LAND_COLUMNS, GetDBProductsLandInfo)

class DBProductsLandInfo : public Record<DBProductsLandInfo, products_land> {
  public:
    PRODUCTS_LAND_COLUMNS(DS_WRAPPER_FIELD)

    using List = std::vector<std::shared_ptr<DBProductsLandInfo>>;

    using Record::Create;
    using Record::Init;
    // Not null when the key has no row: the record then comes back empty, with products_landid 0.
    static std::shared_ptr<DBProductsLandInfo> Create(std::int32_t primarykey);
    void Init(std::int32_t primarykey);

    // Every row ordered by level_id, read from the progress file.
    static List AllProductsLand();
    // Has no wildcard: an _elementId of 0 matches only rows whose elementid is 0.
    static List allProductsLandWithElement(std::int32_t _elementId);
};
