/*
 * Holds the balances of the big-number resources and changes them inside stored changes. The add,
 * subtract, set and multiply methods look up a record, compute the whole new balance and hand it
 * to store(), which writes record and row, announces the wallet change and counts cash gains in
 * the statistics. Reads go through allIdleResourcesInfo, a pointer to the list owned by the record
 * class, so the wallet keeps no copy. The single instance is built on the first getInstance(),
 * which needs the database to be opened before it.
 */
#include "model/idle_resources.h"

#include "core/app_delegate.h"
#include "core/big_number.h"
#include "core/change_signal.h"
#include "core/clicker_calculation.h"
#include "core/enums.h"
#include "core/play_statistics.h"
#include "engine/log.h"
#include "engine/singletons.h"
#include "store/database_manager.h"
#include "store/idle_resources.h"
#include "store/transaction.h"

namespace {

std::unique_ptr<IdleResources>& SharedInstance() {
    static std::unique_ptr<IdleResources> sharedInstance;
    return sharedInstance;
}

// An absent amount or exponent reads as "0", so a record with empty columns counts as a zero
// balance.
BigNumber Amount(const DBIdleResources& record) {
    return ClickerCalculation::getNewVector(record.amount.value_or("0"), record.amount_exp.value_or("0"));
}

}  // namespace

IdleResources& IdleResources::getInstance() {
    auto& instance = SharedInstance();
    if (!instance) {
        instance = create();
        engine::Singletons::Register("IdleResources", destroyInstance);
    }
    return *instance;
}

void IdleResources::destroyInstance() { SharedInstance().reset(); }

std::unique_ptr<IdleResources> IdleResources::create() {
    DatabaseManager::RequireOpened("the cash wallet");
    // The constructor is private, out of reach of std::make_unique, so the object is created here
    // and owned at once.
    std::unique_ptr<IdleResources> wallet(new IdleResources());
    wallet->init();
    return wallet;
}

bool IdleResources::init() {
    loadData();
    return true;
}

void IdleResources::loadData() { allIdleResourcesInfo = &DBIdleResources::GetAllIdleResources(); }

// On a miss the record from Create is returned without being added to the list. The methods that
// change a balance recognise a missing row by its resid of 0.
std::shared_ptr<DBIdleResources> IdleResources::getIdleResourcesInfo(int resid) {
    for (const auto& record : *allIdleResourcesInfo)
        if (record->resid == resid) return record;
    return DBIdleResources::Create(resid);
}

// Unlike getIdleResourcesInfo, a miss reads no row: a resource that is not listed counts as zero.
BigNumber IdleResources::amountOfIdleResource(int resid) {
    for (const auto& record : *allIdleResourcesInfo)
        if (record->resid == resid) return Amount(*record);
    return ZeroAmount();
}

void IdleResources::store(const std::shared_ptr<DBIdleResources>& record, const BigNumber& balance) {
    StoreChange("The change of cash", [&](Transaction& change) {
        // Keep must come before the fields are assigned, since an undone change has to bring back
        // the old values.
        change.Keep(*record);
        ChangeSignal::Publish(Change::wallet);  // told when the change ends, either way
        // Taken before the assignments below, because Amount reads the very fields they overwrite.
        const BigNumber before = Amount(*record);
        record->amount = balance.at(0);
        record->amount_exp = balance.size() > 1 ? balance[1] : "0";
        record->updateDatabase();
        // Every way cash grows passes here; the statistics count what it gained, unless
        // the change is undone.
        if (record->resid == static_cast<int>(ResourceIndex::cashIndex) &&
            ClickerCalculation::isSmaller(before, balance)) {
            // The gain is the difference, not the new balance: from 100 to 250 counts 150. The
            // rollback captures it by value because it may run after this block has ended.
            const BigNumber gain = ClickerCalculation::subtraction(balance, before);
            PlayStatistics::AddCashEarned(gain);
            change.OnRollback([gain] { PlayStatistics::TakeBackCashEarned(gain); });
        }
    });
}

void IdleResources::addResource(int resid, const BigNumber& amount) {
    const auto record = getIdleResourcesInfo(resid);
    if (record->resid == 0) return;
    store(record, ClickerCalculation::addition(Amount(*record), amount));
}

void IdleResources::addResource(int resid, const std::string& amount, const std::string& amount_exp) {
    addResource(resid, ClickerCalculation::getNewVector(amount, amount_exp));
}

// A balance equal to the amount is enough and leaves zero. A short balance returns silently, so a
// caller that must know asks checkResourceAvailable first.
void IdleResources::subResource(int resid, const BigNumber& amount) {
    const auto record = getIdleResourcesInfo(resid);
    if (record->resid == 0) return;
    const BigNumber balance = Amount(*record);
    if (ClickerCalculation::isSmaller(balance, amount)) return;
    store(record, ClickerCalculation::subtraction(balance, amount));
}

void IdleResources::subResource(int resid, const std::string& amount, const std::string& amount_exp) {
    subResource(resid, ClickerCalculation::getNewVector(amount, amount_exp));
}

void IdleResources::setResource(int resid, const BigNumber& amount) {
    const auto record = getIdleResourcesInfo(resid);
    if (record->resid != 0) store(record, amount);
}

namespace {
// Multiplies before dividing, so the fraction is not cut early: 15 percent of 200 is 3000 / 100 =
// 30.
BigNumber PercentOf(const BigNumber& balance, const std::string& percentage) {
    return ClickerCalculation::division(
        ClickerCalculation::multiplication(balance, ClickerCalculation::getNewVector(percentage, "0")),
        static_cast<std::int64_t>(100));
}
}  // namespace

void IdleResources::addResourcePercentage(int resid, const std::string& percentage) {
    addResource(resid, PercentOf(amountOfIdleResource(resid), percentage));
}

// Above 100 percent the share exceeds any positive balance, and subResource then leaves it
// unchanged.
void IdleResources::subResourcePercentage(int resid, const std::string& percentage) {
    subResource(resid, PercentOf(amountOfIdleResource(resid), percentage));
}

// Stores the product as the new balance: 200 with "3" becomes 600, and for cash the 400 gained
// enters the statistics.
void IdleResources::addResourceMultiply(int resid, const std::string& multiply) {
    const auto record = getIdleResourcesInfo(resid);
    if (record->resid == 0) return;
    store(record, ClickerCalculation::multiplication(Amount(*record), ClickerCalculation::getNewVector(multiply, "0")));
}

bool IdleResources::checkResourceAvailable(int resid, const BigNumber& amount, bool isShow) {
    if (!ClickerCalculation::isSmaller(amountOfIdleResource(resid), amount)) return true;
    if (isShow) {
        engine::Debug::Log("Show Alert");
        ChangeSignal::Publish(Change::cashShort);
    }
    return false;
}

void IdleResources::alertViewCallBack(int tag, int buttonIndex) {
    if (tag == 1) engine::Debug::Log("buttonIndex--> " + std::to_string(buttonIndex));
}
