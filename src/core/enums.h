#pragma once
// The game's enumerations. Many of these numbers are kept as plain integers in the
// preference store, the database and the panel calls, so the values are part of the
// stored format and must never change.
#include <cstdint>

// Which catalogue file the player uses.
enum class DomainType : std::int32_t { A = 1, B = 2 };

// Lock state of a habitat floor; the floor's level doubles as this value below 1.
enum class ContentState : std::int32_t { locked = -1, readytounlocked = 0, unlocked = 1 };

// Kind of a tappable top-cell object and of an idle item (the `item_type` codes).
enum class type : std::int32_t {
    typeWarehouse = 101,
    typeStorage = 102,
    typeCell = 103,
    typeBarrier = 104,
};

// How an instant-cash offer is paid.
enum class costType : std::int32_t { Free = 0, Ad = 1, Paid = 2 };

// Owner of a fighter row.
enum class OwnerShip : std::int32_t { owned = 1, opponent = 2 };

// Age stage of a creature; picks the texture suffix of its model.
enum class Age : std::int32_t {
    Baby = 1,
    BabyX = 2,
    BabyY = 3,
    Adult = 4,
    AdultX = 5,
    AdultY = 6,
    Old = 7,
    OldX = 8,
    OldY = 9,
};

// Resource identifiers of cost strings and the wallets.
enum class ResourceIndex : std::int32_t {
    productRewardIndex = -2,
    xpIndex = -1,
    coinsIndex = 1,
    foodsIndex = 2,
    bucksIndex = 3,
    evoMatarialsIndex = 4,
    cashIndex = 1001,
    superCashIndex = 1002,
    idleCashIndex = 1003,
};

// Panel numbers the screen manager opens panels by.
// The tutorial step as the preference "tutorialIndex" stores it: what the player is shown.
enum class TutorialStep : std::int32_t {
    UnlockFirstFloor = 1,
    BuyFirstCreature = 2,
    TapFirstCreature = 3,
    TapElevator = 4,
    TapWarehouse = 5,
    LevelUpFirstFloor = 6,
    UnlockSecondFloor = 7,
    BuySecondCreature = 8,
    Over = 9,  // and every step above
};

enum class Panel : std::int32_t {
    Home = 1,
    PanelLevelUp = 2,
    PanelOfflineEarning = 3,
    PanelAdBoost = 4,
    PanelDragon = 5,
    PanelPgBoard = 6,
    PanelJackpot = 7,
    PanelAlert = 8,
    Panel100x = 9,
    sioStart = 101,
    sioGame = 102,
    sioGameLeaderBoard = 103,
    sioBuyProduct = 104,
    Evolve = 105,
    IAP = 106,
    RewardRequest = 107,
    RewardClaim = 108,
    buyProductByPlay = 120,
    IAPSmall = 122,
    IAPOld = 124,
    PackChest = 130,
    PurchaseCompleted = 140,
    VictoryIAP = 150,
    Victory = 151,
    PGBoard = 152,
    PanelInstantCash = 153,
    PanelGetFreeGemPopup = 154,
    // The player's own pages, which the first release did not have.
    PanelSettings = 160,
    PanelStatistics = 161,
    PanelQuit = 162,   // asks before the game ends
    PanelReset = 163,  // asks before the shaft starts again
    ProductDetail = 201,
};

// A panel's number, as UIManager::LoadStorePanel takes it.
constexpr int PanelNo(Panel panel) { return static_cast<int>(panel); }
