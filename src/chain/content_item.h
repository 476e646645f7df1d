#pragma once
// One habitat floor: locked, ready to unlock or unlocked; once it holds a creature the
// creature mines in timed trips and drops its load into the floor's coin box.
#include <memory>
#include <string>
#include <vector>

#include "core/big_number.h"
#include "core/enums.h"
#include "core/tuning.h"
#include "engine/behaviour.h"
#include "engine/random.h"
#include "engine/ui.h"

class IdleItemData;
namespace guide {
struct Pointed;
}
class ProgressBar;
struct Outcome;

class ContentItem final : public engine::Cloneable<ContentItem, engine::Behaviour> {
  public:
    ContentState myState = ContentState::locked;
    std::shared_ptr<IdleItemData> myIdleItemData;
    bool test = false;

    BigNumber startingPrice = ZeroAmount();
    BigNumber currentAmount = ZeroAmount();
    BigNumber capacity = ZeroAmount();
    BigNumber miningSpeed = ZeroAmount();
    BigNumber generateRate = ZeroAmount();
    BigNumber currentAmountPerDragon = ZeroAmount();
    BigNumber TotalunlockPrice = ZeroAmount();
    BigNumber currentUnlockPrice = ZeroAmount();
    BigNumber adPriceRate = ZeroAmount();

    bool startGenerating = false;
    bool automationOn = false;
    bool isWorking = false;
    int itemNoIndex = 0;
    int habitatNo = 0;
    int adCount = 0;
    int islandIndex = 0;
    int minerIndex = 0;
    int automationLevel = Tuning::Current().automation.firstFloorLevel;
    int unlockRewardAmount = Tuning::Current().floorUnlock.gems;
    bool managerSpawned = false;

    void SetIdleItemData(std::shared_ptr<IdleItemData> data) { myIdleItemData = std::move(data); }
    // The random source of a floor's looks (colour, template), seeded by the floor itself.
    static engine::Random LookOf(const IdleItemData& data);
    void Init();
    void checkState();
    void OnClickUnlock();
    void OnClickUnlockAdCallBack();
    void OnCompleteAd(bool success);
    // Buys the levels the level-up step says (one, ten or as many as the cash pays for).
    void OnclickLevelUp();
    // Buys `levels` levels, each as if bought on its own with all it sets off; none when the
    // cash does not pay them all.
    void LevelUpBy(int levels);
    void BuyCallBack();
    void DragonClicked();

    const BigNumber& CurrentAmount() const { return currentAmount; }
    void SetCurrentAmount(const BigNumber& value);
    const BigNumber& CurrentAmountPerDragon() const { return currentAmountPerDragon; }
    void SetCurrentAmountPerDragon(const BigNumber& value) { currentAmountPerDragon = value; }

    void SaveData();
    // The creature's load, mined but not yet dropped, added to the box (at quit).
    void PutCarriedLoadInBox();
    // Writes the floor's amounts (box, prices) into their labels again, as the player's
    // number notation now shows them.
    void ShowAmounts();
    // The level-up button's offer in the current step (its cost and what it adds to the
    // income) and the floor's next milestone level.
    void ShowLevelUpOffer();
    // The level-up's and the unlock's tint and arrow, as the cash and the guide have them now.
    void CheckPurchaseArrows(const guide::Pointed& pointed);
    void CheckLiftWay();
    void showManager();
    void ShowTutorial();
    void ShowIslands();
    void SpawnDragon();
    void InitStartingPriceCalc();
    // The first floor's hill with its drifting clouds; the floor list starts it.
    void ShowCloudHill();

    bool HasDragon() const;
    void PointAtIdleCreature();  // while the guide points at every station that waits
    int ItemOrder() const;
    int Level() const;
    engine::Node* Dragon() const;

    void Awake() override;

  private:
    // One level, with the tutorial, automation and top cell it moves on; false when refused.
    bool LevelUpOnce();
    void SayLevelUpShortfall();  // on the button, in place of an alert
    engine::Task ResourceGeneration();
    // What an unlock shows: the floor opened, the next one ready, the guide's next step.
    void ShowUnlock(const Outcome& outcome, ContentItem* next, int stepBefore);
    void UnlockSteps();
    void ShowUnlockShortfall();
    void ShowLockedInfo();
    void ShowReadyToUnlock();
    engine::Node* Part(const char* path) const;
    void Show(const char* path, bool on) const;
    void SetText(const char* path, const std::string& text) const;
    void PlayEffect(const char* path);

    engine::Animator* animator = nullptr;
    ProgressBar* progressBar = nullptr;
};
