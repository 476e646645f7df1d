#pragma once
// The creature catalogue, read from the domain catalogue file.
#include <cstdint>
#include <string>
#include <vector>

#include "store/record.h"

#define PRODUCT_INFO_COLUMNS(C)               \
    C(std::int32_t, productid, productid)     \
    C(std::int32_t, catergoryid, catergoryid) \
    C(DbText, product_name, product_name)     \
    C(std::int32_t, level, level)             \
    C(std::int32_t, elementid, elementid)     \
    C(std::int32_t, rarity, rarity)           \
    C(std::int32_t, star, star)               \
    C(std::int32_t, tier, tier)               \
    C(std::int32_t, pieces, pieces)           \
    C(DbText, buy_price, buy_price)           \
    C(DbText, sell_price, sell_price)         \
    C(DbText, levelup_price, levelup_price)   \
    C(std::int32_t, sound, sound)             \
    C(DbText, description, description)       \
    C(DbText, c1, adult_time)                 \
    C(DbText, c2, fusionCreation)             \
    C(DbText, c3, collect_coins_amount)       \
    C(DbText, c4, collect_coins_time)         \
    C(DbText, c5, c5)                         \
    C(DbText, c6, c6)                         \
    C(DbText, c7, c7)                         \
    C(DbText, c8, c8)                         \
    C(DbText, c9, c9)

DS_ROW(product_info, DBProductInfo, PRODUCT_INFO_COLUMNS, GetDBProductInfo)

class DBProductInfo : public Record<DBProductInfo, product_info> {
  public:
    PRODUCT_INFO_COLUMNS(DS_WRAPPER_FIELD)

    using List = std::vector<std::shared_ptr<DBProductInfo>>;

    static inline RecordList<DBProductInfo> allProductInfo;
    static constexpr std::int32_t ProductOnlyBucksPrice = 20;
    // Creatures from this level on are never loaded.
    static constexpr std::int32_t MaxLoadedLevel = 46;

    using Record::Create;
    // An empty record; the catalogue is only read whole.
    static std::shared_ptr<DBProductInfo> Create(std::int32_t primaryKey);

    // Rows with level <= 46 ordered by level, read from the domain catalogue file, each
    // price rewritten to bucks (OnlyBuckPrice).
    static RecordList<DBProductInfo>& GetAllProductInfo();
    // The cached record; for an id not in the catalogue the start creature's record, and an
    // empty record when the start creature is missing too.
    static std::shared_ptr<DBProductInfo> GetProductInfo(std::int32_t productId);
    // New lists in cache order. A 0 argument of GetElementaLALLProducts matches every record.
    static List GetElementaLALLProducts(std::int32_t elementId, std::int32_t level);
    static List GetStarAllProducts(std::int32_t star, std::int32_t level);
    static List GetElementalWithStarALLProducts(std::int32_t elementId, std::int32_t star, std::int32_t level);
    static List GetRarityAllProducts(std::int32_t rarity);

    // Every coin entry of the buy and sell prices becomes 20 bucks; empty entries go.
    void OnlyBuckPrice();
    std::string ToString() const;
    void showProductInfo() const;
};
