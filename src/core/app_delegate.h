#pragma once
// The process-wide hub of game state: the player record, the loaded idle data and
// creatures, the tutorial step, and the small time and text helpers the game shares.
//
// Start-up order: the store is first opened by LoadUserInfo, so that its catalogue
// replacement request takes effect. Scene objects that need the store at their start
// go through WhenUserInfoLoaded instead of reading it directly.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/date.h"
#include "core/enums.h"
#include "engine/clock.h"

class DBUserInfo;
class DBProductInfo;
class ProductData;
class IdleGameData;
class IdleItemData;
class IdleManagerData;
class FarmData;
class QuestData;
class ProductLandData;

class AppDelegate {
  public:
    // The hub, created on first use; it lives until the process ends.
    static AppDelegate& sharedManager();
    // Drops the hub so the next sharedManager() builds a fresh one, as a new process
    // would (tests, and a restart of the game inside one process).
    static void DestroySharedManager();

    bool Init();

    // Opens the store (the first opening in the process decides whether the domain
    // catalogue is replaced), loads or creates the player record and rebuilds the
    // loaded data. Database errors propagate.
    void LoadUserInfo(bool replaceDBFile);
    // True once LoadUserInfo has finished at least once in this process.
    static bool IsUserInfoLoaded();
    // Runs `action` at once when the player record is loaded, otherwise right after
    // LoadUserInfo has finished, in the order of the requests.
    static void WhenUserInfoLoaded(std::function<void()> action);

    // Tutorial step, kept in the preference "tutorialIndex".
    void GetTutorialIndex();
    void SetTutorialIndex(int index);
    void UpdateTutorialIndex();
    bool AtTutorialStep(TutorialStep step) const { return tutorialIndex == static_cast<int>(step); }
    void SetTutorialStep(TutorialStep step) { SetTutorialIndex(static_cast<int>(step)); }

    static DomainType GetDomainType();

    // Time. "Now" is the device clock; stored time stamps are whole UTC seconds.
    static std::int32_t GetTime();
    // False for a device clock before 1970 or past the int32 stamps (January 2038): the game
    // then treats it like a clock set back or too far ahead, and pays and books nothing.
    static bool IsClockInRange();
    // Stamps the time of the offline earnings; a clock out of range leaves the last stamp.
    static void SetSpentTime();
    static engine::LocalDateTime ConvertFromUnixTimestamp(double seconds);
    static std::int32_t GetUnixTimstamp(const engine::LocalDateTime& dateTime);
    static int GetNumberOfDaysDifference(const Date& dt1, const Date& dt2);
    static int GetCountLeapYears(const Date& d);

    // Text.
    static std::vector<std::string> ComponentsSeparatedByString(const std::string& text, const std::string& separator);
    static std::string SplitNumerAfterString(const std::string& userName);
    static std::string GetStringFromValue(std::int64_t value);
    // Throws std::invalid_argument on an entry field that is not a whole int32.
    static std::string GetBucksOnlyPrice(const std::string& strBuyPrice, int newBucksValue);

    // Store variants.
    static bool IsAmazonStoreVersion() { return false; }
    bool IsChineseVersion();
    static int GetAdroidOSVersion() { return -1; }

    // Creature list order of the shop and the selected creature.
    static int GetUserXp();
    std::vector<std::shared_ptr<DBProductInfo>> GetAllProduct() const;
    int GetProductIndex(int productId) const;
    // Empty pointer for a position outside the list.
    std::shared_ptr<DBProductInfo> GetProductInfo(int index) const;

    std::shared_ptr<DBUserInfo> userInfo;
    std::vector<std::shared_ptr<ProductData>> allProductData;
    std::vector<std::shared_ptr<ProductData>> allResearchProductData;
    std::vector<std::shared_ptr<IdleGameData>> allIdleGameData;
    std::vector<std::shared_ptr<IdleItemData>> allIdleItemData;
    std::vector<std::shared_ptr<IdleManagerData>> allIdleManagerData;
    // Lists of the earlier game design's data services; the idle game leaves them empty.
    std::vector<std::shared_ptr<ProductLandData>> allProductLandData;
    std::vector<std::shared_ptr<FarmData>> allFarmData;
    std::vector<std::shared_ptr<QuestData>> allQuestData;

    std::int32_t selectedIdleGameId = 1;
    // Set by a floor's creature buy button to the floor's position + 2.
    std::int32_t selectedIdleItemDataIndex = 0;
    std::int32_t startProductId = 2808;
    std::int32_t tutorialIndex = 1;
    std::int32_t tutorialEndIndex = 8;
    bool isChineseVersion = false;

  private:
    AppDelegate() = default;
    static std::unique_ptr<AppDelegate> Create();
    void CreateUserInfo();
};
