/*
 * Joins each owned creature's product row and fighter row with their catalogue records, and keeps
 * the results in two hub lists: hatched creatures, and eggs still at level 0. Loading and buying
 * both end in AddProductData, which reads the rows by key and picks the list, so the rows must be
 * stored before it is called. The list of creatures not yet bought is derived from those two lists
 * and must be rebuilt or trimmed whenever they change. A purchase runs in one transaction that
 * covers rows, lists and the floor.
 */
#include "model/product_data.h"

#include <algorithm>
#include <stdexcept>

#include "core/app_delegate.h"
#include "core/constants.h"
#include "core/cost_string.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/singletons.h"
#include "model/idle_item_data.h"
#include "model/spare_columns.h"
#include "store/database_manager.h"
#include "store/fighter_evolve.h"
#include "store/fighter_info.h"
#include "store/fighter_update.h"
#include "store/idle_my_item.h"
#include "store/my_fighter.h"
#include "store/my_product.h"
#include "store/product_info.h"
#include "store/skills.h"
#include "store/transaction.h"

// Empty means not worked out yet: GetAllNotBuyProduct fills it on demand from the catalogue and
// the two owned lists.
std::vector<std::shared_ptr<DBProductInfo>> ProductData::allNotBuyProduct;

namespace {

constexpr int kReplacementSkillId = 8001;
constexpr int kBattleTeam = 1;

// The catalogue record of exactly that creature, or an empty one: an owned creature
// whose catalogue row is gone must not turn into the start creature.
std::shared_ptr<DBProductInfo> CatalogueRecord(int productId) {
    for (const auto& info : DBProductInfo::GetAllProductInfo())
        if (info->productid == productId) return info;
    return DBProductInfo::Create();
}

// "id-1,id-0,id-0": the first skill is the active one.
std::string SkillListText(const std::vector<int>& skillIds) {
    // Skills 5, 0 and 7 become "5-1,8001-0,7-0": an id of 0 is replaced, and the position alone
    // decides which skill is active.
    std::string text;
    for (std::size_t i = 0; i < skillIds.size(); ++i) {
        if (i > 0) text += ',';
        const int id = skillIds[i] == 0 ? kReplacementSkillId : skillIds[i];
        text += std::to_string(id) + (i == 0 ? "-1" : "-0");
    }
    return text;
}

// Accepts exactly three entries of two parts with a non-zero id first. "5-1,8001-0,7-0" passes,
// while "5-1,7-0" fails for its count. The part after the dash is not checked.
bool IsCompleteSkillList(const std::string& text) {
    const auto entries = CostString::Split(text, ',');
    if (entries.size() != 3) return false;
    return std::all_of(entries.begin(), entries.end(), [](std::string_view entry) {
        const auto parts = CostString::Split(entry, '-');
        if (parts.size() != 2) return false;
        try {
            return CostString::ParseInt32(parts[0]) != 0;
        } catch (const std::invalid_argument&) {
            // Text that is no number makes the list incomplete instead of stopping the load, so
            // CheckSkillList can rebuild it.
            return false;
        }
    });
}

std::vector<int> CatalogueSkillIds(const DBFighterInfo& fighter) {
    // A null column reads as "0" and gives the single id 0, which SkillListText turns into
    // "8001-1".
    const std::string skills = fighter.skills.value_or("0");
    std::vector<int> ids;
    for (std::string_view id : CostString::Split(skills, ',')) ids.push_back(CostString::ParseInt32(id));
    return ids;
}

}  // namespace

ProductData::ProductData(int my_productid)
    : myFighter(DBMyFighter::Create(my_productid, false)), myProduct(DBMyProduct::Create(my_productid)) {
    fighterInfo = DBFighterInfo::GetFighterInfo(myFighter->productid);
    productInfo = CatalogueRecord(myFighter->productid);
    // An egg gets no upgrade data, so its upgrade and evolve records stay unset. Both calls here
    // rely on the catalogue records assigned above.
    if (myProduct->my_level > 0) SetUpgradeData();
    CheckSkillList();
}

void ProductData::SetUpgradeData() {
    DBFighterUpdate::GetAllFighterUpdate();
    fighterUpdateInfo = DBFighterUpdate::Create(myProduct->my_tier, productInfo->rarity);
    fighterEvolveInfo = DBFighterEvolve::Create(myProduct->my_tier, productInfo->rarity);
    // Cleared first so that a price without a coin entry leaves an empty text and not the one from
    // an earlier tier.
    strFighterUpdatePrice.clear();
    // Only the coin part of the price is kept; costs in other resources are dropped, and with
    // several coin entries the last one wins.
    for (const CostEntry& entry : CostString::Parse(myProduct->getUpdatePrice()))
        if (entry.resid == static_cast<int>(ResourceIndex::coinsIndex))
            strFighterUpdatePrice = CostString::Join({entry});
}

void ProductData::CheckSkillList() {
    const std::string skills = myFighter->skills.value_or("");
    // The stored list is kept only if it is complete and the catalogue gives the creature skills.
    // Otherwise it is rebuilt from the skill rows and saved, so constructing a ProductData can
    // write to the database.
    if (fighterInfo->skills.value_or("0") != "0" && IsCompleteSkillList(skills)) return;
    std::vector<int> ids;
    for (const auto& skill : DBSkillInfo::SkillsForProducts(myFighter->productid)) ids.push_back(skill->skillid);
    myFighter->skills = SkillListText(ids);
    myFighter->UpdateDatabase();
}

void ProductData::ReloadProductData() {
    AppDelegate& hub = AppDelegate::sharedManager();
    hub.allProductData.clear();
    hub.allResearchProductData.clear();
    allNotBuyProduct.clear();
    // Only rows with screenid 1 are loaded, the value CreateProductInDatabase writes.
    for (const auto& owned : DBMyProduct::Select(DatabaseManager::Document(), RecordQuery::Where("screenid", 1)))
        AddProductData(owned->my_productid);
    // Must run after the loop, because it counts the creatures just loaded, and after the clear
    // above, because it only fills an empty list.
    GetAllNotBuyProduct();
}

void ProductData::AddProductData(int my_productid) {
    auto product = std::make_shared<ProductData>(my_productid);
    // A creature without a catalogue row enters neither list; its rows stay in the database.
    if (product->productInfo->productid == 0) return;
    AppDelegate& hub = AppDelegate::sharedManager();
    auto& list = product->myProduct->my_level <= 0 ? hub.allResearchProductData : hub.allProductData;
    list.push_back(std::move(product));
}

std::vector<std::shared_ptr<DBProductInfo>>& ProductData::GetAllNotBuyProduct() {
    if (allNotBuyProduct.empty()) {
        // The count covers eggs too, so a creature still in its egg is no longer offered as not
        // bought.
        for (const auto& info : DBProductInfo::GetAllProductInfo())
            if (TotalActiveProductCount(info->productid) == 0) allNotBuyProduct.push_back(info);
        engine::Singletons::Register("ProductData::allNotBuyProduct", [] { allNotBuyProduct.clear(); });
    }
    return allNotBuyProduct;
}

void ProductData::SetNotBuyToBuyProduct(int productId) {
    std::erase_if(allNotBuyProduct, [&](const auto& info) { return info->productid == productId; });
}

int ProductData::CreateProductInDatabase(int productId, bool isProductEgg, int level, const std::string& strSlotInfo) {
    AppDelegate& hub = AppDelegate::sharedManager();
    const int place = hub.selectedIdleItemDataIndex;
    // Checked before anything is written: a bought creature with no floor to stand on
    // could never be placed again, as each creature is owned once.
    if (!isProductEgg && (place < 0 || static_cast<std::size_t>(place) >= hub.allIdleItemData.size())) {
        throw std::out_of_range("no idle item at position " + std::to_string(place) + " for the new creature");
    }
    const auto fighter = DBFighterInfo::GetFighterInfo(productId);

    // The creature's rows and the lists and floor that show it: all of it, or none.
    Transaction creation;
    // The lists are saved before anything touches them, so a failure in a later step also puts
    // back what memory shows.
    creation.Keep(hub.allProductData);
    creation.Keep(hub.allResearchProductData);
    creation.Keep(allNotBuyProduct);
    auto product = DBMyProduct::Create();
    product->productid = productId;
    product->screenid = 1;
    product->my_name = fighter->fighter_name;
    product->time_stamp = isProductEgg ? AppDelegate::GetTime() : 0;
    // This level only separates an egg from a hatched creature. The level parameter goes to the
    // fighter row instead.
    product->my_level = isProductEgg ? 0 : 1;
    product->slot_info = isProductEgg ? (strSlotInfo.empty() ? "0,1" : strSlotInfo) : "0";
    product->my_tier = 0;
    product->my_pieces = 0;
    // c1 is the slot text above.
    SetTextsToZero({&product->cost, &product->c2, &product->c3, &product->c4, &product->c5, &product->c6, &product->c7,
                    &product->c8, &product->c9});
    // The product row goes first because the fighter row below is stored under its key.
    product->InsertIntoDatabase();

    InsertIntoMyFighter(product->my_productid, productId, level, OwnerShip::owned, 0);

    // Builds the entry from the stored rows, so both inserts must come before it.
    AddProductData(product->my_productid);
    SetNotBuyToBuyProduct(productId);
    if (!isProductEgg) {
        // Tested after the new entry was added, so a size of 1 means there is a single hatched
        // creature, which then takes place 0 of the team. Eggs do not count here.
        if (hub.allProductData.size() == 1) {
            DBMyFighter& first = *hub.allProductData.front()->myFighter;
            creation.Keep(first);
            first.AddFighterInTeam(kBattleTeam, 0);
        }
        IdleItemData& floor = *hub.allIdleItemData[static_cast<std::size_t>(place)];
        // The floor's row and its creature pointer are both saved before the floor takes the new
        // creature.
        creation.Keep(*floor.myItem);
        creation.Keep(floor.myProductData);
        floor.AddProductData(product->my_productid);
    }
    // Nothing that can fail may follow the commit, since from here on the purchase is no longer
    // undone.
    creation.Commit();
    return product->my_productid;
}

std::shared_ptr<DBMyFighter> ProductData::InsertIntoMyFighter(int my_productid, int productId, int level,
                                                              OwnerShip ownership, int battleId) {
    const DBFighterInfo& fighter = *DBFighterInfo::GetFighterInfo(productId);
    auto row = DBMyFighter::Create();
    row->my_productid = my_productid;
    row->productid = productId;
    row->battleid = battleId;
    const auto& names = Constants::allFighterName;
    // The name is drawn at random from a general list and does not depend on the creature; the
    // product row carries the catalogue name instead.
    row->fighter_name =
        names[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(names.size())))];
    row->fighter_level = level;
    // Catalogue base values are copied unscaled, whatever the level. The row keeps its own copy
    // from here on.
    row->power = fighter.power;
    row->attack = fighter.attack;
    row->defence = fighter.defence;
    row->health = fighter.health;
    row->speed = fighter.speed;
    row->skills = SkillListText(CatalogueSkillIds(fighter));
    row->energy = 0;
    row->ownership = static_cast<int>(ownership);
    SetTextsToZero({&row->team_info, &row->equipment});
    row->winloose_count = 0;
    row->locked = 0;
    row->InsertIntoDatabase();
    return row;
}

std::shared_ptr<ProductData> ProductData::GetProductData(int my_productid) {
    // Searches hatched creatures only, so the id of an egg gives an empty pointer.
    for (const auto& product : AppDelegate::sharedManager().allProductData)
        if (product->myProduct->my_productid == my_productid) return product;
    return nullptr;
}

std::shared_ptr<ProductData> ProductData::GetProductDataForProductId(int productId) {
    for (const auto& product : AppDelegate::sharedManager().allProductData)
        if (product->myProduct->productid == productId) return product;
    return nullptr;
}

// False for a creature still in its egg, although TotalActiveProductCount counts that one.
bool ProductData::IsMyProductById(int productId) { return GetProductDataForProductId(productId) != nullptr; }

std::vector<std::shared_ptr<ProductData>> ProductData::AllActiveProductDataForProductId(int productId) {
    const AppDelegate& hub = AppDelegate::sharedManager();
    std::vector<std::shared_ptr<ProductData>> found;
    // Hatched creatures come before eggs in the result.
    for (const auto* list : {&hub.allProductData, &hub.allResearchProductData})
        for (const auto& product : *list)
            if (product->myProduct->productid == productId) found.push_back(product);
    return found;
}

int ProductData::TotalActiveProductCount(int productId) {
    return static_cast<int>(AllActiveProductDataForProductId(productId).size());
}

std::shared_ptr<ProductData> ProductData::GetSelectedProductData() {
    const auto& owned = AppDelegate::sharedManager().allProductData;
    // A stored selection that is missing or not among the hatched creatures falls back to the
    // first one owned, and to an empty pointer when there is none.
    if (auto selected = GetProductDataForProductId(engine::Prefs::GetInt(Constants::SelectedProdcutId, 0)))
        return selected;
    return owned.empty() ? nullptr : owned.front();
}

int ProductData::GetSelectedProductIndex() {
    const auto selected = GetSelectedProductData();
    // With no creature at all the result is 0, so a caller must check that the list is not empty
    // before using it as an index.
    return selected ? AppDelegate::sharedManager().GetProductIndex(selected->productInfo->productid) : 0;
}

int ProductData::getObjectAtIndex(const std::shared_ptr<ProductData>& productData) {
    const auto& owned = AppDelegate::sharedManager().allProductData;
    // Compares pointers, not ids: an entry held from before a reload is not found and gives -1,
    // even if the same creature is loaded again.
    const auto it = std::find(owned.begin(), owned.end(), productData);
    return it == owned.end() ? -1 : static_cast<int>(it - owned.begin());
}
