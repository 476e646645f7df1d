#pragma once
// The key-and-chest board (panel 6): nine closed chests hide the tuned gems between them;
// a key opens one, a rewarded video refills the keys to MaxKeys. Only the key count is kept
// between visits; every visit deals a fresh board.
#include <array>
#include <string>
#include <vector>

#include "core/tuning.h"
#include "engine/behaviour.h"
#include "engine/component.h"
#include "engine/lifetime.h"
#include "model/chest_keys.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine
class ButtonReward;

class PGBoard final : public engine::Cloneable<PGBoard, engine::Behaviour> {
  public:
    static constexpr int foodsIndex = 2;
    static constexpr int bucksIndex = 3;
    static int MaxKeys();  // a video refills the keys to this many
    static constexpr int SlotCount = Tuning::BoardChests;
    inline static const std::string& UnlockedKeysKey = chest_keys::Key;

    // Resource and amount of each chest's prize: the tuned gems.
    static std::array<std::array<int, 2>, SlotCount> puzzleGameItemsArray();

    static PGBoard* Instance() { return instance; }

    // The stored key count, always read within 0 and MaxKeys.
    static int getUnlockedKeysAmount();
    static void setUnlockedKeysAmount(int amount);
    static void addUnlockedKeysAmount(int amount);
    static bool isUnlockedKeysFulled();

    // The deal: resource, amount, dealt flag, spare column.
    std::array<std::array<int, 4>, SlotCount> itemsArray{};
    // Per slot in grid order: resource, amount, opened flag; -1 while closed.
    std::array<std::array<int, 3>, SlotCount> collectedItemsArray{};
    std::vector<engine::Node*> itemBtn;  // the slots, in slot order
    int numberOfUnlockedKeys = 0;
    bool canItemOpenNow = true;

    // Found by name in the panel's copy.
    engine::Node* btnItems = nullptr;  // slot template
    engine::Node* imgItemsBackBg = nullptr;
    engine::Node* KeyHolder = nullptr;
    engine::Node* KeyAdWatchHolder = nullptr;
    engine::Button* adWatchBtn = nullptr;
    engine::Button* unlockDragonBtn = nullptr;
    engine::Node* tapToOpen = nullptr;
    engine::Label* lblReward = nullptr;
    engine::Label* bucksCounterText = nullptr;
    engine::Button* crossBtn = nullptr;
    engine::Node* imgKeys = nullptr;  // star burst template
    // Set by the template: where the key area comes to rest, in panel units.
    float keyAdWatchHolderY = 0;
    // The slot template's height, the grid's pitch.
    float slotHeight = 200;

    void giveTwoKeyFree();
    void InititalizeAgain();
    void OnClickedItemBtnClicked(engine::Button* button);
    void watchAds();
    void provideContentForViewAdd(bool completed);
    void crossCallBack();

    // A world that ends frees its objects without OnDestroy.
    ~PGBoard() override { OnDestroy(); }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void FindParts();
    void loadAllData();
    void suffleItem();
    void BoardIntro();
    void AfterBGLoad();
    void loadAllItems();
    void loadAdIconOnChestButton();
    void loadUnlockedKeys();
    void RefreshCounters();
    bool IsBoardComplete() const;
    void startAnimation(int slot, int amount);
    engine::Task OpenChest(engine::Weak<ButtonReward> slot, int amount, engine::Weak<engine::Node> key);
    engine::Task RewardStep();
    engine::Node* KeyOfPlace(int place) const;

    static inline PGBoard* instance = nullptr;
};
