/*
 * Keeps the wallet of whole-number resources, loaded from the database into a list of records that
 * the methods search by resid. Prices and rewards arrive as cost strings; AddCostString parses
 * them, scales each entry by a signed factor and passes it to the numeric AddResource, which
 * changes record and row in one stored change. The availability checks only read, and the paying
 * methods do not call them, so a caller checks before it pays. The single instance is built on
 * first use and needs an opened database.
 */
#include "model/resources_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/app_delegate.h"
#include "core/change_signal.h"
#include "core/cost_string.h"
#include "core/enums.h"
#include "engine/log.h"
#include "engine/singletons.h"
#include "store/database_manager.h"
#include "store/resources.h"
#include "store/transaction.h"
#include "store/users.h"

namespace {

std::unique_ptr<ResourcesData>& SharedInstance() {
    static std::unique_ptr<ResourcesData> instance;
    return instance;
}

constexpr int kSkippedResid = static_cast<int>(ResourceIndex::xpIndex);

// Amounts are int32 in the table; a sum past its range stays at the edge instead of
// overflowing.
std::int32_t SaturatedSum(std::int64_t a, std::int64_t b) {
    // Both operands are 64-bit, so the sum itself cannot wrap before it is clamped: 2147483647 + 1
    // gives 2147483648, which is cut back to 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(a + b, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

ResourcesData& ResourcesData::sharedManager() {
    auto& instance = SharedInstance();
    if (!instance) {
        instance = Create();
        // Registered each time an instance is built, so one created after DestroySharedManager is
        // registered again.
        engine::Singletons::Register("ResourcesData", DestroySharedManager);
    }
    return *instance;
}

void ResourcesData::DestroySharedManager() { SharedInstance().reset(); }

std::unique_ptr<ResourcesData> ResourcesData::Create() {
    DatabaseManager::RequireOpened("the gem wallet");
    std::unique_ptr<ResourcesData> wallet(new ResourcesData());
    wallet->Init();
    return wallet;
}

bool ResourcesData::Init() {
    LoadData();
    return true;
}

void ResourcesData::LoadData() { allResourceInfo = DBResourceInfo::Select(DatabaseManager::Document()); }

// A record from the fallback does not join the list, so changes made to it would not show in
// AmountOfResources.
std::shared_ptr<DBResourceInfo> ResourcesData::GetResourceInfo(int resid) {
    for (const auto& record : allResourceInfo)
        if (record->resid == resid) return record;
    return DBResourceInfo::Create(resid);
}

int ResourcesData::AmountOfResources(int resid) const {
    for (const auto& record : allResourceInfo)
        if (record->resid == resid) return record->amount;
    return 0;
}

// A negative amount takes resources away, and the balance is not compared with it first. A resid
// that is not listed changes no record, though the wallet change is still published.
void ResourcesData::AddResource(int resid, int amount, bool /*willUpdateData*/) {
    StoreChange("The change of gems", [&](Transaction& change) {
        ChangeSignal::Publish(Change::wallet);  // told when the change ends, either way
        for (const auto& record : allResourceInfo) {
            if (record->resid != resid) continue;
            // Kept before the amount changes, so that an undone change can restore the old value.
            change.Keep(*record);
            record->amount = SaturatedSum(record->amount, amount);
            record->UpdateDatabase();
        }
    });
}

void ResourcesData::AddCostString(const std::string& strResourceValue, int factor) {
    // Every entry of a price is paid, or none.
    StoreChange("The change of resources", [&](Transaction&) {
        for (const CostEntry& entry : CostString::Parse(strResourceValue)) {
            // These entries are passed over whether the string is added, doubled or paid.
            if (entry.resid == kSkippedResid) continue;
            // The product is formed in 64 bits, and adding it to 0 serves only to clamp it to the
            // int range. An entry of 50 becomes 100 with factor 2 and -50 with factor -1. The
            // change AddResource opens belongs to the one around this loop, which is what ties the
            // entries together.
            AddResource(entry.resid, SaturatedSum(0, static_cast<std::int64_t>(factor) * entry.amount), true);
        }
    });
}

void ResourcesData::AddResource(const std::string& strResourceValue) { AddCostString(strResourceValue, 1); }
void ResourcesData::AddResourceDouble(const std::string& strResourceValue) { AddCostString(strResourceValue, 2); }
void ResourcesData::AddResourceToBuy(const std::string& strResourceValue) { AddCostString(strResourceValue, -1); }

// Stops at the first entry the wallet cannot cover. A balance equal to the entry is enough, and a
// string that yields no entries counts as available.
bool ResourcesData::CheckResourceAvailable(const std::string& strResourceValue, bool /*isShow*/) const {
    for (const CostEntry& entry : CostString::Parse(strResourceValue)) {
        if (AmountOfResources(entry.resid) < entry.amount) {
            engine::Debug::Log(std::to_string(entry.resid) + "........rsrc value......." +
                               std::to_string(entry.amount));
            engine::Debug::Log("Resource Not Available!");
            return false;
        }
    }
    return true;
}

bool ResourcesData::CheckResourceAvailable(int resid, int amount, bool /*isShow*/) const {
    return AmountOfResources(resid) >= amount;
}

// Without a loaded user no level is available.
bool ResourcesData::CheckLevelAvailability(int itemLevel) const {
    const auto& user = AppDelegate::sharedManager().userInfo;
    return user && user->level >= itemLevel;
}

// The stored value is in hundredths: 250 gives 2.5. A resource that is not listed is worth 0.
float ResourcesData::BucksValueForResource(int resid) const {
    for (const auto& record : allResourceInfo)
        if (record->resid == resid) return static_cast<float>(record->bucks_value) / 100.0f;
    return 0;
}

// When the string names the type more than once, the last entry wins; when it does not name it,
// the result is 0. A float holds whole numbers exactly only up to 16777216, so larger amounts may
// be rounded.
float ResourcesData::GetAmountResource(const std::string& strResourceValue, int type) {
    float amount = 0;
    for (const CostEntry& entry : CostString::Parse(strResourceValue))
        if (entry.resid == type) amount = static_cast<float>(entry.amount);
    return amount;
}

// The answers are only logged; no resource changes here.
void ResourcesData::AlertViewCallBack(int tag, int buttonIndex) {
    engine::Debug::Log("ButtonIndex : " + std::to_string(buttonIndex));
    if (tag == 2 && buttonIndex == 1) engine::Debug::Log("Not enough Level, Closing...");
    if (tag == 1 && buttonIndex == 1) engine::Debug::Log("Buy resource.....");
    if (tag == 1 && buttonIndex == 2) engine::Debug::Log("Later.......");
}

void ResourcesData::AddResourceEvent(const std::string& /*strResourceValue*/) {}
void ResourcesData::AddResourceEvent(int /*resid*/, int /*amount*/) {}
