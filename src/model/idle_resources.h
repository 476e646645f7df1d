#pragma once
// The wallet of big-number resources (cash 1001). Every change is one change of the
// progress file (part of the purchase around it, if any): stored, or memory stays as the
// file and the player is told. Each change publishes Change::wallet.
#include <memory>
#include <string>
#include <vector>

#include "core/big_number.h"

class DBIdleResources;

class IdleResources {
  public:
    static IdleResources& getInstance();
    // Forgets the wallet so the next getInstance() loads it again (tests, restart).
    static void destroyInstance();

    // The catalogue cache of the record class itself.
    std::vector<std::shared_ptr<DBIdleResources>>* allIdleResourcesInfo = nullptr;

    // The listed record, or one read by key (resid 0 when there is no row).
    std::shared_ptr<DBIdleResources> getIdleResourcesInfo(int resid);
    BigNumber amountOfIdleResource(int resid);

    void addResource(int resid, const BigNumber& amount);
    void addResource(int resid, const std::string& amount, const std::string& amount_exp);
    // Does nothing when the balance is smaller than `amount`.
    void subResource(int resid, const BigNumber& amount);
    void subResource(int resid, const std::string& amount, const std::string& amount_exp);
    // The balance becomes `amount` (a reset of the shaft); a fall counts as no cash earned.
    void setResource(int resid, const BigNumber& amount);
    void addResourcePercentage(int resid, const std::string& percentage);
    void subResourcePercentage(int resid, const std::string& percentage);
    void addResourceMultiply(int resid, const std::string& multiply);

    // False when the balance is smaller; with isShow it then also publishes Change::cashShort,
    // which opens the alert panel.
    bool checkResourceAvailable(int resid, const BigNumber& amount, bool isShow);
    void alertViewCallBack(int tag, int buttonIndex);

  private:
    IdleResources() = default;
    static std::unique_ptr<IdleResources> create();
    bool init();
    void loadData();
    // Stores a new balance into the record and its row; a missing resource keeps nothing.
    void store(const std::shared_ptr<DBIdleResources>& record, const BigNumber& balance);
};
