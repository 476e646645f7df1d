/*
 * Loads the creature catalogue into one shared list and answers the lookups from it.
 * GetAllProductInfo fills the list on first use and rewrites the prices before a record is cached.
 * The searches by id, element, star and rarity go through it, so they see only rows up to
 * MaxLoadedLevel. They hand out the cached records themselves, so a change made through one result
 * shows in the others.
 */
#include "store/product_info.h"

#include <fmt/format.h>

#include "core/app_delegate.h"
#include "store/record_log.h"

DS_ROW_DEFINE(product_info, DBProductInfo, PRODUCT_INFO_COLUMNS, GetDBProductInfo)

std::shared_ptr<DBProductInfo> DBProductInfo::Create(std::int32_t /*primaryKey*/) { return Create(); }

RecordList<DBProductInfo>& DBProductInfo::GetAllProductInfo() {
    // An empty list counts as not loaded, so a query that returned no rows runs again at the next
    // call.
    if (!allProductInfo.empty()) return allProductInfo;
    RecordQuery query = RecordQuery::OrderedBy("level");
    query.where.push_back({"level", RecordFilter::Op::AtMost, MaxLoadedLevel});
    for (auto& record : Select(DatabaseManager::Binary(), query)) {
        // Has to come before the push_back, which moves the pointer out of `record`.
        record->OnlyBuckPrice();
        allProductInfo.push_back(std::move(record));
    }
    return allProductInfo;
}

std::shared_ptr<DBProductInfo> DBProductInfo::GetProductInfo(std::int32_t productId) {
    const auto& all = GetAllProductInfo();
    if (auto found = FindFirst(all, [&](const auto& r) { return r.productid == productId; })) return found;
    // The result is never null, so a caller that must notice an unknown id has to compare
    // productid with the id it asked for.
    const std::int32_t start = AppDelegate::sharedManager().startProductId;
    if (auto found = FindFirst(all, [&](const auto& r) { return r.productid == start; })) return found;
    return Create();
}

DBProductInfo::List DBProductInfo::GetElementaLALLProducts(std::int32_t elementId, std::int32_t level) {
    return Filter(GetAllProductInfo(), [&](const auto& r) {
        // A 0 switches its condition off: (0, 10) gives every element up to level 10, (3, 0) gives
        // element 3 at any loaded level.
        return (elementId == 0 || elementId == r.elementid) && (level == 0 || level >= r.level);
    });
}

DBProductInfo::List DBProductInfo::GetStarAllProducts(std::int32_t star, std::int32_t level) {
    // Here 0 is an ordinary value, unlike in GetElementaLALLProducts: level 0 keeps only records
    // whose level is 0 or less.
    return Filter(GetAllProductInfo(), [&](const auto& r) { return r.star == star && r.level <= level; });
}

DBProductInfo::List DBProductInfo::GetElementalWithStarALLProducts(std::int32_t elementId, std::int32_t star,
                                                                   std::int32_t level) {
    return Filter(GetAllProductInfo(),
                  [&](const auto& r) { return r.star == star && r.elementid == elementId && r.level <= level; });
}

DBProductInfo::List DBProductInfo::GetRarityAllProducts(std::int32_t rarity) {
    return Filter(GetAllProductInfo(), [&](const auto& r) { return r.rarity == rarity; });
}

void DBProductInfo::OnlyBuckPrice() {
    // An absent price stays absent, and levelup_price is left as it was read.
    for (DbText* price : {&buy_price, &sell_price})
        if (*price) *price = AppDelegate::GetBucksOnlyPrice(**price, ProductOnlyBucksPrice);
}

std::string DBProductInfo::ToString() const {
    const auto t = [](const DbText& text) { return text.value_or(""); };
    // The numbers tie each label to an argument by position, so a new field needs both in step.
    // The labels c1 to c4 show the fields those columns are read into, adult_time to
    // collect_coins_time. An absent text prints like an empty one.
    return fmt::format(
        "[product_info :productid={0},categoryid={1},product_name={2},level ={3},elementid={4},"
        "rarity={5},star={6},tier={7},pieces={8},buy_price={9},sell_price={10},levelup_price={11},"
        "sound={12},description={13},c1={14},c2={15},c3={16},c4={17},c5={18},c6={19},c7={20},"
        "c8={21},c9={22}]",
        productid, catergoryid, t(product_name), level, elementid, rarity, star, tier, pieces, t(buy_price),
        t(sell_price), t(levelup_price), sound, t(description), t(adult_time), t(fusionCreation),
        t(collect_coins_amount), t(collect_coins_time), t(c5), t(c6), t(c7), t(c8), t(c9));
}

void DBProductInfo::showProductInfo() const { LogRecordFields(*this); }
