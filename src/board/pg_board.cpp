/*
 * Runs the chest board from deal to payout. Start wires the fixed buttons and InititalizeAgain
 * deals, after which the intro tweens end in AfterBGLoad, where the slots are created. A tap books
 * the key and gems first, then marks the deal, refreshes the key area and starts the key flight,
 * which hands over to the OpenChest coroutine for the reveal and the counter. itemsArray records
 * which prizes have been dealt and collectedItemsArray which slots are open, while canItemOpenNow
 * holds back taps during the flight. numberOfUnlockedKeys is a copy of the stored count, read
 * again after each change.
 */
#include "board/pg_board.h"

#include <algorithm>
#include <charconv>

#include "board/button_reward.h"
#include "board/pg_board_parts.h"
#include "core/app_delegate.h"
#include "core/log.h"
#include "engine/node.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "kit/canvas_point.h"
#include "kit/motion_effect.h"
#include "kit/panel_parts.h"
#include "kit/sound_manager.h"
#include "model/actions/reward_actions.h"
#include "model/chest_keys.h"
#include "model/resources_data.h"
#include "services/ad_viewer.h"
#include "services/firebase_manager.h"
#include "services/video_ads_manager.h"
#include "store/transaction.h"

namespace {

constexpr double kIntroStep = 0.15;
constexpr double kSlotPopIn = 0.05;
constexpr double kSlotBreathStagger = 0.08;
constexpr double kChestSpin = 0.3;
constexpr double kKeyFlight = 0.5;
constexpr double kKeyHolderSlide = 0.4;
constexpr double kBurstGrow = 0.3;
constexpr double kBurstFade = 0.2;
constexpr double kGemHop = 0.2;
constexpr float kGemHopHeight = 20;
const engine::WaitSeconds pointTowSec{0.2};
const engine::WaitSeconds oneSec{1};

// Null is accepted, so a part absent from the panel's copy is skipped.
void Show(engine::Node* node, bool on) {
    if (node) node->SetActive(on);
}
void Show(engine::Component* part, bool on) {
    if (part) part->GetNode().SetActive(on);
}

}  // namespace

int PGBoard::MaxKeys() { return chest_keys::MaxKeys(); }

std::array<std::array<int, 2>, PGBoard::SlotCount> PGBoard::puzzleGameItemsArray() {
    std::array<std::array<int, 2>, SlotCount> prizes{};
    const std::vector<int>& gems = Tuning::Current().keyBoard.gemPrizes;
    // at() throws when fewer gem prizes are tuned than there are slots; surplus entries are
    // ignored.
    for (std::size_t i = 0; i < prizes.size(); ++i) prizes[i] = {bucksIndex, gems.at(i)};
    return prizes;
}

int PGBoard::getUnlockedKeysAmount() { return chest_keys::Held(); }
void PGBoard::setUnlockedKeysAmount(int amount) { chest_keys::Set(amount); }

// The sum is not limited here: a refill with one key held passes MaxKeys + 1 on.
void PGBoard::addUnlockedKeysAmount(int amount) { setUnlockedKeysAmount(getUnlockedKeysAmount() + amount); }

bool PGBoard::isUnlockedKeysFulled() { return getUnlockedKeysAmount() == MaxKeys(); }

void PGBoard::Awake() {
    if (!instance) instance = this;
    FindParts();
}

void PGBoard::OnDestroy() {
    // Only the board that holds the pointer clears it, so a second board going away leaves the
    // first reachable. The destructor calls this again, which then changes nothing.
    if (instance == this) instance = nullptr;
}

void PGBoard::FindParts() {
    const engine::Node& root = GetNode();
    btnItems = PgBoardParts::btnItems.NodeIn(root);
    // Read from the template here because loadAllItems spaces the grid by it.
    if (btnItems) slotHeight = btnItems->rect.sizeDelta.y;
    imgItemsBackBg = PgBoardParts::imgItemsBackBg.NodeIn(root);
    KeyHolder = PgBoardParts::KeyHolder.NodeIn(root);
    KeyAdWatchHolder = PgBoardParts::KeyAdWatchHolder.NodeIn(root);
    adWatchBtn = PgBoardParts::adWatchBtn.In(root);
    unlockDragonBtn = PgBoardParts::unlockDragonBtn.In(root);
    tapToOpen = PgBoardParts::tapToOpen.NodeIn(root);
    lblReward = PgBoardParts::lblReward.In(root);
    bucksCounterText = PgBoardParts::bucksCounterText.In(root);
    crossBtn = PgBoardParts::crossBtn.In(root);
    imgKeys = PgBoardParts::imgKeys.NodeIn(root);
}

void PGBoard::Start() {
    // Wired here and not in InititalizeAgain, so dealing again does not stack a second listener on
    // these two buttons.
    if (adWatchBtn) adWatchBtn->AddListener([this] { watchAds(); });
    // The board is the whole activity: its completion button ends the visit.
    if (unlockDragonBtn) unlockDragonBtn->AddListener([this] { crossCallBack(); });
    InititalizeAgain();
}

void PGBoard::giveTwoKeyFree() {
    addUnlockedKeysAmount(MaxKeys());
    // Taps and loadUnlockedKeys test this copy, so it must follow the stored count or the board
    // would still ask for a video.
    numberOfUnlockedKeys = getUnlockedKeysAmount();
}

void PGBoard::InititalizeAgain() {
    Tolvo::FirebaseManager::GetInstance().LogAnalyticsEvent("PGBoard_Open");
    itemsArray = {};
    collectedItemsArray = {};
    // The test is for a missing entry, not for zero: a first visit starts with a full set, while a
    // player who has spent the keys stays at none.
    if (!engine::Prefs::HasKey(UnlockedKeysKey)) addUnlockedKeysAmount(MaxKeys());

    for (engine::Node* slot : itemBtn)
        if (auto* world = GetWorld()) world->Destroy(*slot);
    itemBtn.clear();
    Show(unlockDragonBtn, false);

    int topPrize = 0;
    for (const auto& prize : puzzleGameItemsArray()) topPrize = std::max(topPrize, prize[1]);
    if (lblReward) lblReward->text = std::to_string(topPrize);

    numberOfUnlockedKeys = getUnlockedKeysAmount();
    canItemOpenNow = true;
    // Lets the board be closed while the intro plays. AfterBGLoad later clears the listeners and
    // adds this one back, so a tap closes once.
    if (crossBtn) crossBtn->AddListener([this] { crossCallBack(); });
    panel_parts::WireBackdrop(GetNode(), PgBoardParts::BtnCrossBack, PgBoardParts::crossBtn);
    RefreshCounters();
    // The deal must be ready before BoardIntro, which creates the slots at once when there is no
    // background to animate.
    loadAllData();
    BoardIntro();
    // While the intro is still playing itemBtn is empty, so this sets the key area only;
    // AfterBGLoad sets the badges once the slots exist.
    loadUnlockedKeys();
}

void PGBoard::RefreshCounters() {
    // Also undoes the hiding done in RewardStep.
    Show(crossBtn, true);
    const auto& wallet = ResourcesData::sharedManager();
    if (bucksCounterText)
        bucksCounterText->text = AppDelegate::GetStringFromValue(wallet.AmountOfResources(bucksIndex));
}

void PGBoard::loadAllData() {
    const auto prizes = puzzleGameItemsArray();
    for (int i = 0; i < SlotCount; ++i) {
        itemsArray[i] = {prizes[i][0], prizes[i][1], 0, 0};
        // Readers compare the flag with 1, so -1 counts as closed.
        collectedItemsArray[i] = {-1, -1, -1};
    }
    suffleItem();
}

void PGBoard::suffleItem() {
    // The game's one random source, so a seeded session deals the same boards.
    auto& rnd = engine::Random::Shared();
    // Swaps amounts only, so the same set of gems stays on the board and the dealt flags keep
    // their rows. When both draws give the same row, that swap changes nothing.
    for (int n = 0; n < SlotCount; ++n) {
        const int a = rnd.Range(0, SlotCount);
        const int b = rnd.Range(0, SlotCount);
        std::swap(itemsArray[a][1], itemsArray[b][1]);
    }
}

void PGBoard::BoardIntro() {
    if (!imgItemsBackBg) {
        AfterBGLoad();
        return;
    }
    engine::Node& bg = *imgItemsBackBg;
    bg.transform.localScale = {0.2f, 0.2f, 1};
    // The tweens are chained, each starting when the one before completes: 0.2 to 1.2, to 0.8, to
    // 1. The slots therefore appear about 0.45 seconds after the intro starts.
    engine::tween::ScaleTo(bg, {1.2f, 1.2f, 1}, kIntroStep).OnComplete([this, &bg] {
        engine::tween::ScaleTo(bg, {0.8f, 0.8f, 1}, kIntroStep).OnComplete([this, &bg] {
            engine::tween::ScaleTo(bg, {1, 1, 1}, kIntroStep).OnComplete([this] { AfterBGLoad(); });
        });
    });
}

void PGBoard::AfterBGLoad() {
    loadAllItems();
    if (crossBtn) {
        crossBtn->RemoveAllListeners();
        crossBtn->AddListener([this] { crossCallBack(); });
    }
    loadAdIconOnChestButton();
    if (KeyAdWatchHolder) {
        const engine::Vec2 at = KeyAdWatchHolder->rect.anchoredPosition;
        // Only the height changes; x keeps the value from the panel's layout.
        engine::tween::AnchorMove(*KeyAdWatchHolder, {at.x, keyAdWatchHolderY}, kKeyHolderSlide)
            .SetEase(engine::Ease::Linear);
    }
}

void PGBoard::loadAllItems() {
    if (!btnItems) return;
    int closed = 0;
    for (int i = 0; i < SlotCount; ++i) {
        engine::Node& slot = GetWorld()->Instantiate(*btnItems, &GetNode());
        slot.SetActive(true);
        // OnClickedItemBtnClicked reads the slot index back from this name, so the name has to
        // begin with that number.
        slot.SetName(PgBoardParts::Chest.Name(i));
        // Three columns centred on x = 0, with rows running downwards. At a height of 200, slot 0
        // lands at (-220, 145), slot 4 at (0, -70) and slot 8 at (220, -285).
        slot.rect.anchoredPosition = {(slotHeight + 20) * static_cast<float>(i % 3 - 1),
                                      (slotHeight + 15) * static_cast<float>(1 - i / 3) - 70};
        itemBtn.push_back(&slot);
        if (auto* button = slot.GetComponent<engine::Button>())
            button->AddListener([this, button] { OnClickedItemBtnClicked(button); });
        auto* reward = slot.GetComponent<ButtonReward>();
        if (!reward) continue;
        Show(reward->imgLocked, true);
        Show(reward->imgUnLocked, false);
        // Slots pop in one by one, then breathe out of step with each other.
        Show(reward->slotPicture, false);
        ++closed;
        // The delayed calls below may run after a new deal has destroyed this slot, so they hold
        // it weakly and do nothing if it is gone.
        engine::Weak<ButtonReward> weak(reward);
        Invoke(
            [weak] {
                ButtonReward* r = weak.Get();
                if (!r) return;
                Show(r->slotPicture, true);
                if (r->imgLocked) {
                    r->imgLocked->transform.localEuler = {};
                    engine::tween::RotateLocal(*r->imgLocked, {0, 360, 0}, kChestSpin);
                }
            },
            i * kSlotPopIn);
        // The count is already raised for this slot, so the first chest starts breathing after
        // 0.08 seconds and the ninth after 0.72.
        Invoke(
            [weak] {
                if (ButtonReward* r = weak.Get()) r->StartBreathing();
            },
            closed * kSlotBreathStagger);
    }
}

void PGBoard::loadAdIconOnChestButton() {
    const bool noKey = getUnlockedKeysAmount() <= 0;
    for (std::size_t i = 0; i < itemBtn.size(); ++i) {
        auto* reward = itemBtn[i]->GetComponent<ButtonReward>();
        // An opened slot is left alone, so its badge does not come on when the keys run out. This
        // relies on itemBtn and collectedItemsArray sharing the slot index.
        if (reward && collectedItemsArray[i][2] != 1) Show(reward->imgAdIcon, noKey);
    }
}

// Places are counted from 1, as both callers do. The result is null when the holder, the place or
// its key picture is missing.
engine::Node* PGBoard::KeyOfPlace(int place) const {
    if (!KeyHolder) return nullptr;
    engine::Node* keyPlace = KeyHolder->Child(PgBoardParts::Keyplace.Name(place));
    return keyPlace ? PgBoardKeyParts::key.NodeIn(*keyPlace) : nullptr;
}

bool PGBoard::IsBoardComplete() const {
    return std::all_of(itemsArray.begin(), itemsArray.end(), [](const auto& row) { return row[2] == 1; });
}

// Uses both the stored count, for the key pictures, and numberOfUnlockedKeys, for the choice
// between keys and video, so callers refresh the copy first. With two keys held, places 1 and 2
// show their key and later places hide it.
void PGBoard::loadUnlockedKeys() {
    loadAdIconOnChestButton();
    const int stored = getUnlockedKeysAmount();
    for (int n = 1; n <= MaxKeys(); ++n) Show(KeyOfPlace(n), stored >= n);
    const bool noKey = numberOfUnlockedKeys <= 0;
    Show(adWatchBtn, noKey);
    Show(tapToOpen, !noKey);
    Show(KeyHolder, !noKey);
    // Checked last so that it overrides the visibility chosen above: a finished board offers its
    // completion button instead of keys or a video.
    if (IsBoardComplete()) {
        Show(tapToOpen, false);
        Show(adWatchBtn, false);
        Show(KeyHolder, false);
        Show(unlockDragonBtn, true);
    }
}

void PGBoard::OnClickedItemBtnClicked(engine::Button* button) {
    if (!button) return;
    const std::string& name = button->GetNode().Name();
    int slot = -1;
    const auto parsed = std::from_chars(name.data(), name.data() + name.size(), slot);
    // A name that does not begin with a number, or gives one outside the grid, is ignored; this
    // also guards the array accesses below.
    if (parsed.ec != std::errc{} || slot < 0 || slot >= SlotCount) return;
    SoundManager::Play(&SoundManager::tapReward);
    // Tested before the key count, so tapping an open chest, or tapping during a key flight, never
    // starts a video.
    if (collectedItemsArray[slot][2] == 1 || !canItemOpenNow) return;
    if (numberOfUnlockedKeys < 1) {
        watchAds();
        return;
    }
    // The prize follows the number of chests opened so far, not the chest tapped.
    auto row = std::find_if(itemsArray.begin(), itemsArray.end(), [](const auto& r) { return r[2] == 0; });
    if (row == itemsArray.end()) row = itemsArray.begin();
    // The key and the gems are stored together at the tap; the counter shows the gems
    // once the chest has opened.
    if (!actions::OpenChest((*row)[1]).Done()) return;
    // The board changes only after the action is done; a refused one leaves the chest closed and
    // the prize undealt, so the tap can be repeated.
    canItemOpenNow = false;
    (*row)[2] = 1;
    // Slot and row are marked separately because they usually differ: if chest 7 is tapped first,
    // it receives row 0.
    collectedItemsArray[slot] = {(*row)[0], (*row)[1], (*row)[2]};
    // The action has taken a key from the stored count. Both flags are set by now, so
    // loadUnlockedKeys can recognise the last chest and keep the badge off this one.
    numberOfUnlockedKeys = getUnlockedKeysAmount();
    loadUnlockedKeys();
    startAnimation(slot, (*row)[1]);
}

void PGBoard::startAnimation(int slot, int amount) {
    engine::Node& slotNode = *itemBtn[slot];
    engine::Weak<ButtonReward> reward(slotNode.GetComponent<ButtonReward>());
    // The key just spent sits one place above the remaining count: going from 3 keys to 2, it is
    // place 3. That picture is already hidden, but its position still gives the start of the
    // flight.
    engine::Node* key = KeyOfPlace(getUnlockedKeysAmount() + 1);
    // Without a key picture the flight is skipped, but OpenChest still has to run, as it sets
    // canItemOpenNow back to true.
    if (!key) {
        StartCoroutine(OpenChest(reward, amount, {}), "OpenChest");
        return;
    }
    engine::Node& panel = GetNode();
    // The copy hangs on the panel and not on KeyHolder, which is hidden once the last key is spent
    // and would hide the flight with it.
    engine::Node& flying = GetWorld()->Instantiate(*key, &panel);
    flying.SetName(PgBoardParts::FlyingKey.Name());
    flying.AddComponent<MotionEffect>();
    flying.SetActive(true);
    flying.transform.localPosition = {};
    // Start and target are both expressed in the panel's space, because the key place and the slot
    // have different parents.
    flying.rect.anchoredPosition = canvas_point::In(*key, &panel);
    engine::Weak<engine::Node> weakKey(&flying);
    engine::tween::AnchorMove(flying, canvas_point::In(slotNode, &panel), kKeyFlight)
        .OnComplete(
            [this, reward, amount, weakKey] { StartCoroutine(OpenChest(reward, amount, weakKey), "OpenChest"); });
}

engine::Task PGBoard::OpenChest(engine::Weak<ButtonReward> slot, int amount, engine::Weak<engine::Node> key) {
    co_await pointTowSec;
    if (engine::Node* flying = key.Get()) GetWorld()->Destroy(*flying);
    // Taps are accepted again from here, before the gems are shown, so a second chest can start
    // opening while this one finishes.
    canItemOpenNow = true;
    SoundManager::Play(&SoundManager::rewardBoxOpen);
    if (ButtonReward* r = slot.Get()) {
        Show(r->imgLocked, false);
        Show(r->imgUnLocked, true);
        if (imgKeys) {
            engine::Node& burst = GetWorld()->Instantiate(*imgKeys, &r->GetNode());
            burst.SetName(PgBoardChestParts::StarBurst.Name());
            burst.AddComponent<MotionEffect>();
            burst.SetActive(true);
            burst.rect.anchoredPosition = {};
            burst.transform = {};
            if (auto* image = burst.GetComponent<engine::Image>()) image->picture = "PGBoardPanel/star-blust";
            engine::tween::ScaleTo(burst, {3, 3, 1}, kBurstGrow).OnComplete([&burst] { burst.SetActive(false); });
            engine::tween::Fade(burst, 0.7f, kBurstFade);
        }
    }
    co_await pointTowSec;
    // The slot is looked up again after each wait, since it can be destroyed in between; the
    // counter is still refreshed without it.
    if (ButtonReward* r = slot.Get()) {
        Show(r->coinImage, true);
        Show(r->lblAMount, true);
        Show(r->imgUnLocked, false);
        if (r->lblAMount) r->lblAMount->text = std::to_string(amount);
        if (r->slotPicture)
            if (auto* image = r->slotPicture->GetComponent<engine::Image>())
                image->picture = "PGBoardPanel/puzzle-game-slot";
        if (engine::Node* gem = r->coinImage) {
            // Saved before the hop so that the second tween returns the gem exactly to its place,
            // 20 units below the top.
            const engine::Vec3 rest = gem->transform.localPosition;
            engine::tween::MoveLocal(*gem, {rest.x, rest.y + kGemHopHeight, rest.z}, kGemHop)
                .SetEase(engine::Ease::Linear)
                .OnComplete(
                    [gem, rest] { engine::tween::MoveLocal(*gem, rest, kGemHop).SetEase(engine::Ease::Linear); });
        }
    }
    co_await RewardStep();
}

// The gems, paid at the tap, land on the board's counter.
engine::Task PGBoard::RewardStep() {
    // The close button stays hidden for the second before the total changes; RefreshCounters shows
    // it again.
    Show(crossBtn, false);
    co_await oneSec;
    RefreshCounters();
}

void PGBoard::watchAds() {
    auto* ads = Tolvo::VideoAdsManager::Instance;
    if (!ads || !ads->IsVideoAdsAvailable()) return;
    // The board can be closed while the video plays, so the callback must not hold it by a plain
    // pointer.
    engine::Weak<PGBoard> self(this);
    Tolvo::AdViewer::Instance().ShowVideoAdOrCrossPromo(
        [self](bool completed) {
            if (PGBoard* board = self.Get()) {
                board->provideContentForViewAdd(completed);
            } else if (completed) {
                // The keys are the player's whether or not the board is still open.
                addUnlockedKeysAmount(MaxKeys());
            }
        },
        "PGBoard", std::to_string(MaxKeys()) + " keys");
}

void PGBoard::provideContentForViewAdd(bool completed) {
    if (!completed) return;
    // The keys are added before the refresh, which hides the video button and badges only if it
    // sees the new count.
    giveTwoKeyFree();
    loadUnlockedKeys();
}

void PGBoard::crossCallBack() {
    Log::L("cross called");
    SoundManager::Play(&SoundManager::crossButton);
    panel_parts::Close(*this);
}
