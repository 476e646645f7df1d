#pragma once
// Shared literals of the game: preference keys, resource folders, shared waits and a
// few fixed numbers, so that every subsystem uses the same text. The key literals are
// stored data (spelling mistakes included) and must never change.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/legacy_enums.h"
#include "engine/coroutine.h"

class Constants {
  public:
    // Fixed numbers; the idle game reads none of them.
    static constexpr std::int32_t divideValue = 1;
    static constexpr std::int32_t HealthMultiplier = 10;
    static constexpr float FastBattle = 1.8f;
    static constexpr std::int32_t MaxPlayCount = 10;
    static constexpr std::int32_t MaxIsland = 10;
    static constexpr std::int32_t adViewCountDivisor = 20;
    static constexpr std::int32_t IntAdCountStart = 100000;

    // Preference keys shared by several subsystems.
    inline static const std::string dbVersionString = "DBversion";
    inline static const std::string SelectedProdcutId = "SelectedProdcutId";
    inline static const std::string domainId = "DomainId";
    inline static const std::string tagOfflineEarning = "TagOfflineEarning";
    inline static const std::string SessionCounter = "gameOpenCounter";
    inline static const std::string chineseVersion = "IsChineseVersion";
    inline static const std::string levelUnderWater = "levelUnderWater";
    inline static const std::string crossPromoMiniAdCounter = "crossPromoMiniAdCounter";
    inline static const std::string vibration = "virbration";
    inline static const std::string sound = "sound";
    inline static const std::string iapPanelDirectionTracker = "iapPanelDirectionTracker";
    inline static const std::string totalVictory = "totalVictory";
    inline static const std::string tryThisSharkCount = "TryThisSharkCount";
    inline static const std::string tryThisSharkID = "TryThisSharkID";
    inline static const std::string tryingSharkBool = "TryingSharkBool";
    inline static const std::string adViewCount = "AdViewCount";

    // Resource folders. Each child is built from its parent so the two always agree.
    inline static const std::string folderResources = "Resources/";
    inline static const std::string folderResourcesAnimal = "Animal/";
    inline static const std::string folderResourcesAnimalIcon = folderResourcesAnimal + "Icon/";
    inline static const std::string folderResourcesAnimalFrontFace = folderResourcesAnimal + "FrontFace/";
    inline static const std::string folderResourcesAnimalAnimation = folderResourcesAnimal + "Animation/";
    inline static const std::string folderResourcesImages = "Images/";
    inline static const std::string folderResourcesImagesElement = folderResourcesImages + "Element/";
    inline static const std::string folderResourcesImagesElementFlag = folderResourcesImagesElement + "Flag/";
    inline static const std::string folderResourcesImagesElementIcon = folderResourcesImagesElement + "Icon/";
    inline static const std::string folderResourcesImagesElementLevelBG = folderResourcesImagesElement + "LevelBG/";
    inline static const std::string folderResourcesImagesInAppPurchase = folderResourcesImages + "InAppPurchase/";
    inline static const std::string folderResourcesImagesStore = folderResourcesImages + "Store/";
    inline static const std::string folderResourcesImagesStoreQuest = folderResourcesImagesStore + "Quest/";
    inline static const std::string folderResourcesImagesStoreBackground = folderResourcesImagesStore + "Background/";
    inline static const std::string folderResourcesImagesStoreProductUpdate =
        folderResourcesImagesStore + "ProductUpdate/";
    inline static const std::string folderResourcesImagesStoreProductUpdateBackground =
        folderResourcesImagesStoreProductUpdate + "Background/";
    inline static const std::string folderResourcesImagesStoreIsland = folderResourcesImagesStore + "Island/";
    inline static const std::string folderResourcesImagesStoreIslandThumbnails =
        folderResourcesImagesStoreIsland + "Thumbnails/";
    inline static const std::string folderResourcesImagesResourceBar = folderResourcesImages + "ResourceBar/";
    inline static const std::string folderResourcesImagesButton = folderResourcesImages + "Button/";
    inline static const std::string folderResourcesImagesRarity = folderResourcesImages + "Rarity/";
    inline static const std::string folderResourcesImagesRarityBackground = folderResourcesImagesRarity + "Background/";
    inline static const std::string folderResourcesImagesFight = folderResourcesImages + "Fight/";
    inline static const std::string folderResourcesImagesFightWinLoose = folderResourcesImagesFight + "WinLoose/";
    inline static const std::string folderResourcesImagesFightMapDesign = folderResourcesImagesFight + "MapDesign/";
    inline static const std::string folderResourcesProductLand = folderResourcesImages + "ProductLand/";
    inline static const std::string folderResourcesFarmLand = folderResourcesImages + "Farm/";
    inline static const std::string folderImagesFight = folderResourcesImages + "Fight/";
    inline static const std::string folderImagesFightStage = folderImagesFight + "Stage/";
    inline static const std::string folderImagesFightLowResulation = folderImagesFight + "LowResulation/";

    // Shared waits; every timed sequence waiting on one of these durations uses the same
    // object.
    inline static const engine::WaitSeconds oneSec{1};
    inline static const engine::WaitSeconds fifteenSec{15};
    inline static const engine::WaitSeconds tenSec{10};
    inline static const engine::WaitSeconds OneFiftySec{150};
    inline static const engine::WaitSeconds jackpotAppearDelay{90};
    inline static const engine::WaitSeconds jackpotDisappearDelay{30};

    inline static const std::vector<std::string> BotName = {
        "Jack",     "Harold", "Marrie", "Thomas",  "Ryan", "Robert", "Sanchez", "Annie", "Sara",  "Sean",  "Alice",
        "Mellissa", "Jane",   "Taylor", "Russell", "Lee",  "Julian", "Freddie", "Ahmed", "Imran", "Karen",
    };
    inline static const std::array<std::string, 6> allFighterName = {"Soi", "MiKe", "Gigi", "Furu", "Kuku", "Mikeey"};

    // "PlayCount" followed by the map index, e.g. PlayCount0, PlayCount-1.
    static std::string GetMapIndexKey(int mapIndex);
    // The product id followed by "AdViewCount", e.g. 2808AdViewCount.
    static std::string GetAdViewCountTag(int productId);
    // score × (mapIndex + 1), wrapping on overflow as the stored 32-bit counter did.
    static std::int32_t CoinLevelMultiplier(int score, int mapIndex);
    // `length` distinct names of BotName in random order, drawn from the shared random
    // source. Throws std::out_of_range unless 1 <= length <= BotName.size(): no such list
    // exists and drawing for it would never end.
    static std::vector<std::string> GetBotNameList(int length);
};
