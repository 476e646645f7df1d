/*
 * Declares the stored row of a land the player owns and the wrapper that loads, saves and lists
 * such rows. SetDefaultValue prepares a new record for InsertIntoDatabase, while a loaded one is
 * changed and then written back with UpdateDatabase.
 */
#pragma once
// The player's lands of the earlier farm design.
#include <cstdint>
#include <vector>

#include "store/record.h"

// The two names in an entry match except for c2, which is paired with product_limit. my_productid
// and last_time_coin_collection are texts here, so code that needs a number from them has to parse
// it first.
#define MY_PRODUCTS_LAND_COLUMNS(C)                                 \
    C(std::int32_t, my_product_landid, my_product_landid)           \
    C(std::int32_t, product_landid, product_landid)                 \
    C(DbText, my_productid, my_productid)                           \
    C(std::int32_t, screenid, screenid)                             \
    C(std::int32_t, timestamp, timestamp)                           \
    C(std::int32_t, tilex, tilex)                                   \
    C(std::int32_t, tiley, tiley)                                   \
    C(std::int32_t, land_level, land_level)                         \
    C(DbText, last_time_coin_collection, last_time_coin_collection) \
    C(DbText, c2, product_limit)                                    \
    C(DbText, c3, c3)                                               \
    C(DbText, c4, c4)                                               \
    C(DbText, c5, c5)                                               \
    C(DbText, c6, c6)

DS_ROW(my_products_land, DBMyProductsLand, MY_PRODUCTS_LAND_COLUMNS, GetDBMyProductsLand)

class DBMyProductsLand : public Record<DBMyProductsLand, my_products_land> {
  public:
    MY_PRODUCTS_LAND_COLUMNS(DS_WRAPPER_FIELD)

    using List = std::vector<std::shared_ptr<DBMyProductsLand>>;

    using Record::Create;
    using Record::Init;
    static std::shared_ptr<DBMyProductsLand> Create(std::int32_t primarykey);
    void Init(std::int32_t primarykey);
    // A new row: integers 0, texts "0".
    void SetDefaultValue();

    // The method is const and leaves my_product_landid alone, so the caller must keep the returned
    // key to reach the new row.
    std::int32_t InsertIntoDatabase() const;  // returns the new key
    void UpdateDatabase() const;
    static void DeleteDatabase(std::int32_t primarykey);
    static void DeleteAllDatabase();

    // Every land, each loaded by key.
    static List AllActiveProductLands();
    // The lands whose catalogue land has that element.
    static List allActiveProductLandsWithElementId(std::int32_t _elementId);
};
