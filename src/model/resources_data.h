#pragma once
// The wallet of small integer resources: coins 1, foods 2, gems (bucks) 3. Each change is
// stored as one change of the progress file, as the cash wallet's are.
#include <memory>
#include <string>
#include <vector>

class DBResourceInfo;

class ResourcesData {
  public:
    static ResourcesData& sharedManager();
    // Forgets the wallet so the next sharedManager() loads it again (tests, restart).
    static void DestroySharedManager();

    std::vector<std::shared_ptr<DBResourceInfo>> allResourceInfo;

    std::shared_ptr<DBResourceInfo> GetResourceInfo(int resid);
    int AmountOfResources(int resid) const;

    // Adds to every record with that resid (negative to pay) with no lower bound.
    void AddResource(int resid, int amount, bool willUpdateData);
    void AddResource(const std::string& strResourceValue);
    void AddResourceDouble(const std::string& strResourceValue);
    void AddResourceToBuy(const std::string& strResourceValue);

    bool CheckResourceAvailable(const std::string& strResourceValue, bool isShow) const;
    bool CheckResourceAvailable(int resid, int amount, bool isShow) const;
    bool CheckLevelAvailability(int itemLevel) const;
    float BucksValueForResource(int resid) const;
    static float GetAmountResource(const std::string& strResourceValue, int type);

    void AlertViewCallBack(int tag, int buttonIndex);
    void AddResourceEvent(const std::string& strResourceValue);
    void AddResourceEvent(int resid, int amount);

  private:
    ResourcesData() = default;
    static std::unique_ptr<ResourcesData> Create();
    bool Init();
    void LoadData();
    // Adds factor × each entry's amount; entries of resid -1 are skipped.
    void AddCostString(const std::string& strResourceValue, int factor);
};
