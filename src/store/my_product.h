#pragma once
// The creatures the player owns.
#include <array>
#include <cstdint>
#include <string>

#include "store/record.h"

#define MY_PRODUCT_COLUMNS(C)                   \
    C(std::int32_t, my_productid, my_productid) \
    C(std::int32_t, productid, productid)       \
    C(std::int32_t, screenid, screenid)         \
    C(DbText, my_name, my_name)                 \
    C(std::int32_t, time_stamp, time_stamp)     \
    C(std::int32_t, my_level, my_level)         \
    C(std::int32_t, my_tier, my_tier)           \
    C(std::int32_t, my_pieces, my_pieces)       \
    C(DbText, cost, cost)                       \
    C(DbText, c1, slot_info)                    \
    C(DbText, c2, c2)                           \
    C(DbText, c3, c3)                           \
    C(DbText, c4, c4)                           \
    C(DbText, c5, c5)                           \
    C(DbText, c6, c6)                           \
    C(DbText, c7, c7)                           \
    C(DbText, c8, c8)                           \
    C(DbText, c9, c9)

DS_ROW(my_product, DBMyProduct, MY_PRODUCT_COLUMNS, GetDBMyProduct)

class DBMyProduct : public Record<DBMyProduct, my_product> {
  public:
    MY_PRODUCT_COLUMNS(DS_WRAPPER_FIELD)

    // Upgrade price of levels 0 to 99: a cost string of foods (2) then coins (1).
    static const std::array<std::string, 100> updatePrice;
    // The price of every level outside the ladder.
    static constexpr const char* OffLadderUpdatePrice = "2,134000;1,186000";

    using Record::Create;
    using Record::Init;
    static std::shared_ptr<DBMyProduct> Create(std::int32_t primaryKey);
    void Init(std::int32_t primaryKey);
    // The row(s) of that catalogue creature, the last one read winning.
    static std::shared_ptr<DBMyProduct> CreateByProductId(std::int32_t productId);
    void SetDefaultValue();

    // Stores the new key in my_productid.
    void InsertIntoDatabase();
    void UpdateDatabase() const;
    static void DeleteDatabase(std::int32_t primaryKey);
    static void DeleteAllDatabase();

    std::string getUpdatePrice() const;
    void showDBMyProduct() const;
};
