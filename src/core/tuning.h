#pragma once
// The economy's tuning values: what rewards pay, what offers cost, how long boosts and
// cooldowns last, from which level stations work alone and how their figures grow. They
// are read from "tuning.json" in the packaged folder, never from a copy in the player's
// folder, so a save made by an older build always plays with this build's values.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/big_number.h"
#include "core/enums.h"

struct Tuning {
    static constexpr const char* FileName = "tuning.json";
    // The key-and-chest board's grid holds this many chests, each with its prize.
    static constexpr int BoardChests = 9;
    // The most rewarded videos a day can allow, whoever sets the cap.
    static constexpr int MostVideosPerDay = 1000;

    struct Automation {
        int firstFloorLevel = 0;   // the tutorial's floor works alone from this level
        int laterFloorsLevel = 0;  // every later floor from this one
        int topCellLevel = 0;      // the elevator and the cart, from their station's level
    };
    struct FloorUnlock {
        int gems = 0;             // paid with every unlock
        int bonusGems = 0;        // paid beside them
        int videosFromFloor = 0;  // from this floor on videos take a share off the price
    };
    struct Boost {
        int deliveryMultiplier = 0;  // the cart's delivery and the income shown while it runs
        int secondsPerVideo = 0;
        int mostSecondsAhead = 0;  // never booked further ahead than this
        // Which rewards it multiplies too while it runs.
        struct Doubles {
            bool offlineEarnings = false, jackpot = false, hundredfold = false, instantCash = false;
        } doubles;
    };
    struct Hundredfold {
        int incomeMultiplier = 0;  // added once a second while it counts
        int seconds = 0;           // it counts this long, and once more at its end
        int cooldownSeconds = 0;   // from a collect, until it is offered again
    };
    struct KeyBoard {
        int keys = 0;                // a video refills the keys to this many
        std::vector<int> gemPrizes;  // one per chest
    };
    // The resource bar shows each activity's button from this many unlocked floors on.
    struct SideActivities {
        int boardFloors = 0;
        int boostFloors = 0;
        int hundredfoldFloors = 0;
    };
    struct InstantCashOffer {
        int incomeSeconds = 0;  // the reward is this many seconds of the income shown
        costType price = costType::Free;
        int cooldownSeconds = 0;  // between two uses, whatever the price
        int gems = 0;             // a paid offer
    };
    struct Growth {
        float levelUpPrice = 0;
        float miningSpeed = 0;  // and the total extraction, which is what it delivers
        float workerCapacity = 0;
    };
    struct StationGrowth {
        std::vector<int> ids;  // catalogue idle_item_id
        Growth factors;
    };

    Automation automation;
    FloorUnlock floorUnlock;
    int offlineMostSeconds = 0;
    Boost boost;
    BigNumber jackpotIncomeSeconds;  // as the big number it multiplies the income by
    Hundredfold hundredfold;
    int freeGemsPerVideo = 0;
    KeyBoard keyBoard;
    SideActivities sideActivities;
    std::vector<InstantCashOffer> instantCash;  // in the panel's order
    int rewardedVideosPerDay = 0;               // the remote value's built-in default (0: no cap)
    std::vector<StationGrowth> stationGrowth;
    Growth otherStationsGrowth;
    // Every `every`-th level of a floor multiplies its output by `outputMultiplier`.
    struct Milestones {
        int every = 0;
        int outputMultiplier = 0;
    } levelMilestones;
    int highestLevel = 0;  // no station levels past it
    // A reset leaves the multiplier 1 + sqrt(cash earned in all / this).
    BigNumber resetCashPerStep;

    // The factors of the catalogue station `idle_item_id`.
    const Growth& GrowthOf(int idle_item_id) const;

    // The table the game plays with: loaded from the application's packaged folder on first
    // use and kept until the process-wide objects are forgotten (a table given to Use stays
    // until Reset). Throws as Load does.
    static const Tuning& Current();
    static void Use(const Tuning& tuning);  // tests and tools
    static void Reset();

    // The table of `packagedFolder`; throws std::runtime_error naming the file and every
    // faulty entry.
    static Tuning Load(const std::filesystem::path& packagedFolder);
    // One line per faulty, missing or unknown entry, each naming the file and the entry;
    // empty when the table is fit.
    static std::vector<std::string> Faults(const std::filesystem::path& packagedFolder);

    // The table read from JSON text, with the faults found (named after `file`).
    static std::optional<Tuning> Parse(const std::string& text, std::vector<std::string>& faults,
                                       const std::string& file = FileName);
};
