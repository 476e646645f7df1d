/*
 * Runs one floor of the chain: what it shows while locked, ready to unlock or unlocked, its
 * purchases, and the trips of the creature that fills its box. Init reads the saved amount and
 * level, and checkState then redraws the floor from myState. Button and ad handlers leave the
 * purchase to the actions functions and change the floor by the outcome. ResourceGeneration is the
 * work loop; startGenerating, isWorking and automationOn tell the other methods whether it runs
 * and whether it needs a tap. myIdleItemData must be set before Init.
 */
#include "chain/content_item.h"

#include "chain/dragon_clicker.h"
#include "chain/floor_parts.h"
#include "chain/idle_game_elevator_manager.h"
#include "chain/level_up_arrow.h"
#include "chain/level_up_shortfall.h"
#include "chain/scroll_view_manager.h"
#include "chain/top_cell_manager.h"
#include "core/app_delegate.h"
#include "core/clicker_calculation.h"
#include "core/number_notation.h"
#include "core/screen_hooks.h"
#include "core/tuning.h"
#include "effects/anim_models_list.h"
#include "effects/cloud_drift.h"
#include "effects/objects.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "kit/progress_bar.h"
#include "kit/sound_manager.h"
#include "model/actions/floor_actions.h"
#include "model/box_cash.h"
#include "model/guide.h"
#include "model/idle_item_data.h"
#include "model/idle_resources.h"
#include "model/level_up_count.h"
#include "model/mining.h"
#include "model/product_data.h"
#include "model/trip_times.h"
#include "services/ad_viewer.h"
#include "services/video_ads_manager.h"
#include "store/idle_item.h"
#include "store/idle_my_item.h"
#include "store/my_product.h"
#include "store/product_info.h"
#include "store/transaction.h"

namespace {

// The floor list; a floor outside one (a test's lone floor) has no neighbours to tell.
ScrollViewManager* Floors() { return ScrollViewManager::SharedManager(); }

bool AtStep(TutorialStep step) { return AppDelegate::sharedManager().AtTutorialStep(step); }

}  // namespace

// Gives null for a part the floor does not have. Show and SetText then do nothing, and other
// callers check for it themselves.
engine::Node* ContentItem::Part(const char* path) const { return GetNode().Find(path); }

void ContentItem::Show(const char* path, bool on) const {
    if (engine::Node* node = Part(path)) node->SetActive(on);
}

void ContentItem::SetText(const char* path, const std::string& text) const {
    if (engine::Node* node = Part(path))
        if (auto* label = node->GetComponent<engine::Label>()) label->text = text;
}

void ContentItem::PlayEffect(const char* path) {
    engine::Node* effect = Part(path);
    if (!effect) return;
    effect->SetActive(true);
    // The effect node may be destroyed within the second before it is hidden.
    engine::Weak<engine::Node> shown(effect);
    Invoke(
        [shown] {
            if (engine::Node* node = shown.Get()) node->SetActive(false);
        },
        1.0);
}

void ContentItem::Awake() {
    // Parts are found afresh in every copy of the template.
    engine::Node* bar = Part(floor_parts::ProgressBar);
    progressBar = bar ? bar->GetComponent<ProgressBar>() : nullptr;
    engine::Node* dragon = Dragon();
    animator = dragon ? dragon->GetComponent<engine::Animator>() : nullptr;
}

// Looks for a child of the holder by name, which is why SpawnDragon renames the model it adds.
engine::Node* ContentItem::Dragon() const {
    engine::Node* holder = Part(floor_parts::DragonHolder);
    return holder ? holder->Child(floor_parts::Dragon) : nullptr;
}

// A product id of 0 stands for a floor without a creature.
bool ContentItem::HasDragon() const { return myIdleItemData->myItem->my_product_id != 0; }
int ContentItem::ItemOrder() const { return myIdleItemData->itemInfo->item_order; }
int ContentItem::Level() const { return myIdleItemData->myItem->item_my_level; }

// A floor's random look comes from its own catalogue row, so it is the same at every start.
engine::Random ContentItem::LookOf(const IdleItemData& data) {
    engine::Random look;
    look.Seed(static_cast<std::uint64_t>(data.itemInfo->idle_item_id));
    return look;
}

// Sets up the floor from its data. The amount and state come first, because checkState draws from
// them and may start the work loop.
void ContentItem::Init() {
    if (engine::Node* background = Part(floor_parts::Background))
        if (auto* image = background->GetComponent<engine::Image>()) image->color = LookOf(*myIdleItemData).ColorHSV();
    SetCurrentAmount(box_cash::Read(*myIdleItemData->myItem));
    currentAmountPerDragon = ClickerCalculation::getNewVector("0");
    // A saved level of zero or below is itself the number of a ContentState; any level above zero
    // means unlocked.
    myState = Level() <= 0 ? static_cast<ContentState>(Level()) : ContentState::unlocked;
    ShowIslands();
    checkState();
    if (automationOn) showManager();

    auto wire = [this](const char* path, void (ContentItem::*handler)()) {
        engine::Node* node = Part(path);
        auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
        if (!button) return;
        // Old listeners go first, so a second Init does not make one tap act twice.
        button->RemoveAllListeners();
        button->AddListener([this, handler] { (this->*handler)(); });
    };
    wire(floor_parts::BtnUnlock, &ContentItem::OnClickUnlock);
    wire(floor_parts::BtnUnlockAd, &ContentItem::OnClickUnlockAdCallBack);
    wire(floor_parts::BtnLevelUp, &ContentItem::OnclickLevelUp);
    wire(floor_parts::BtnBuy, &ContentItem::BuyCallBack);
    ShowTutorial();
}

// Picks one island picture by the floor's index: with four islands, index 5 shows island 1. The
// check for no children also keeps the remainder from dividing by zero.
void ContentItem::ShowIslands() {
    engine::Node* islands = Part(floor_parts::Islands);
    if (!islands || islands->Children().empty()) return;
    islandIndex = itemNoIndex % static_cast<int>(islands->Children().size());
    for (int i = 0; i < static_cast<int>(islands->Children().size()); ++i)
        islands->Children()[static_cast<std::size_t>(i)]->SetActive(i == islandIndex);
}

// Redraws the floor for myState and can be repeated freely: it is called after an unlock and after
// each level gained. For an unlocked floor with a creature it also starts the work loop if the
// level allows work without taps.
void ContentItem::checkState() {
    CheckLiftWay();
    ShowLockedInfo();
    switch (myState) {
        case ContentState::unlocked:
            Show(floor_parts::UnlockedCell, true);
            Show(floor_parts::LockedCell, false);
            Show(floor_parts::Container, true);
            Show(floor_parts::UnlockButtons, false);
            if (HasDragon()) {
                Show(floor_parts::BtnBuy, false);
                Show(floor_parts::CoinHolder, true);
                Show(floor_parts::BtnLevelUp, true);
                SetText(floor_parts::LevelText, " Lvl : " + std::to_string(Level()) + " ");
                ShowLevelUpOffer();
                if (auto* top = TopCellManager::SharedManager()) top->checkUpdateAvailability();
                // startGenerating is true while a loop runs, so a level-up during a trip does not
                // start a second one; the loop reads the level itself at the end of the trip. On a
                // resting floor, the level-up that reaches automationLevel starts the work here,
                // without a tap.
                if (!startGenerating) {
                    SpawnDragon();
                    automationOn = Level() >= automationLevel;
                    if (automationOn) {
                        startGenerating = true;
                        StartCoroutine(ResourceGeneration(), "ResourceGeneration");
                        showManager();  // a creature placed on a floor that already works alone
                    }
                }
            } else {
                Show(floor_parts::BtnBuy, true);
                Show(floor_parts::CoinHolder, false);
                Show(floor_parts::BtnLevelUp, false);
                Show(floor_parts::Milestone, false);
            }
            break;
        case ContentState::readytounlocked:
            // This must come before ShowTutorial below, which compares currentUnlockPrice with the
            // cash when it refreshes the unlock arrow.
            InitStartingPriceCalc();
            Show(floor_parts::Container, false);
            Show(floor_parts::LockedCell, true);
            Show(floor_parts::UnlockedCell, false);
            Show(floor_parts::UnlockButtons, true);
            break;
        case ContentState::locked:
            Show(floor_parts::UnlockButtons, false);
            Show(floor_parts::Container, false);
            Show(floor_parts::LockedCell, true);
            Show(floor_parts::UnlockedCell, false);
            break;
    }
    ShowTutorial();
}

// A closed floor tells its name, and what it will cost where its unlock button does not.
void ContentItem::ShowLockedInfo() {
    Show(floor_parts::LockedInfo, myState != ContentState::unlocked);
    if (myState == ContentState::unlocked) return;
    // The next floor's name stands right of its Unlock button, clear of the arrow over it.
    if (engine::Node* label = Part(floor_parts::LockedInfo))
        label->rect.anchoredPosition.x = myState == ContentState::locked ? 120.0f : 300.0f;
    const std::string name = myIdleItemData->itemInfo->item_name.value_or("");
    SetText(floor_parts::LockedInfo,
            myState == ContentState::locked ? name + ": " + ShowAmount(guide::UnlockPrice(*myIdleItemData)) : name);
}

// Takes the unlock terms afresh from the data and draws the price and the video counter. It also
// sets habitatNo, the floor's number counted from 1, which OnCompleteAd needs.
void ContentItem::InitStartingPriceCalc() {
    habitatNo = itemNoIndex + 1;
    const actions::UnlockTerms terms = actions::UnlockTermsOf(*myIdleItemData, habitatNo);
    startingPrice = TotalunlockPrice = terms.startingPrice;
    adPriceRate = terms.perVideo;
    adCount = terms.videos;
    currentUnlockPrice = terms.price;
    SetText(floor_parts::UnlockPrice, ShowAmount(currentUnlockPrice));
    Show(floor_parts::BtnUnlockAd, terms.takesVideos);
    SetText(floor_parts::AdCounter, std::to_string(adCount) + "/" + std::to_string(terms.videosNeeded));
}

void ContentItem::OnClickUnlock() {
    // A tap that arrives after the floor has been unlocked must not buy it again.
    if (myState != ContentState::readytounlocked) return;
    // Null for a floor without a successor or outside a list; the action then gets null for the
    // next floor's data.
    ContentItem* next = Floors() ? Floors()->FloorAfter(*this) : nullptr;
    // Taken before the action, which may move the tutorial on; ShowUnlock compares the two to see
    // whether it did.
    const int step = AppDelegate::sharedManager().tutorialIndex;
    const Outcome outcome =
        actions::UnlockFloor(*myIdleItemData, next ? next->myIdleItemData.get() : nullptr, itemNoIndex + 1,
                             unlockRewardAmount + Tuning::Current().floorUnlock.bonusGems);
    ShowUnlock(outcome, next, step);
}

void ContentItem::OnClickUnlockAdCallBack() {
    auto* ads = Tolvo::VideoAdsManager::Instance;
    if (!ads || !ads->IsVideoAdsAvailable()) {
        engine::Debug::Log("Ad Not Available");
        return;
    }
    // The floor can be destroyed while the ad is open, so the callback holds it weakly and drops
    // the result if the floor is gone.
    engine::Weak<ContentItem> self(this);
    Tolvo::AdViewer::Instance().ShowVideoAdOrCrossPromo(
        [self](bool success) {
            if (ContentItem* floor = self.Get()) floor->OnCompleteAd(success);
        },
        "UnlockHabitatByAd", "a step toward unlocking this floor");
}

void ContentItem::OnCompleteAd(bool success) {
    // An unlocked floor takes no more unlock progress (an ad that closes after a cash unlock).
    if (!success || myState != ContentState::readytounlocked) return;
    ContentItem* next = Floors() ? Floors()->FloorAfter(*this) : nullptr;
    const int step = AppDelegate::sharedManager().tutorialIndex;
    const Outcome outcome =
        actions::WatchUnlockVideo(*myIdleItemData, next ? next->myIdleItemData.get() : nullptr, habitatNo,
                                  unlockRewardAmount + Tuning::Current().floorUnlock.bonusGems);
    // A level other than the unlocked value means that this video did not complete the unlock, so
    // the floor stays as it is with new terms.
    if (Level() != static_cast<int>(ContentState::unlocked)) {
        InitStartingPriceCalc();  // the video's share off the price, and the counter
        return;
    }
    ShowUnlock(outcome, next, step);
}

// Shared end of the cash and the video unlock. An outcome that is not done leaves the floor's
// state alone, after a word about missing cash. Otherwise this floor opens first, then the next
// one offers its unlock, and the tutorial is redrawn if its step has changed.
void ContentItem::ShowUnlock(const Outcome& outcome, ContentItem* next, int stepBefore) {
    if (outcome.kind == Outcome::Kind::shortOfCash) ShowUnlockShortfall();
    if (!outcome.Done()) return;
    UnlockSteps();
    if (next) next->ShowReadyToUnlock();
    if (AppDelegate::sharedManager().tutorialIndex != stepBefore) ShowTutorial();
}

// Said on the floor, for a moment, in place of an alert that covers the game.
void ContentItem::ShowUnlockShortfall() {
    using CC = ClickerCalculation;
    const BigNumber cash =
        IdleResources::getInstance().amountOfIdleResource(static_cast<int>(ResourceIndex::cashIndex));
    // With a price of 500 and 320 in cash, the text names the missing 180.
    SetText(floor_parts::UnlockShort, "Need " + ShowAmount(CC::subtraction(currentUnlockPrice, cash)) + " more");
    engine::Node* label = Part(floor_parts::UnlockShort);
    if (!label) return;
    label->SetActive(true);
    engine::Weak<engine::Node> shown(label);
    // A second tap while the label is up drops the earlier hide, so the text stays for a full two
    // seconds from the last tap.
    CancelInvoke("UnlockShortfall");
    Invoke(
        [shown] {
            if (engine::Node* node = shown.Get()) node->SetActive(false);
        },
        2.0, "UnlockShortfall");
}

// Turns the floor into an unlocked one on screen; the purchase itself is already done by the
// action.
void ContentItem::UnlockSteps() {
    ScrollViewManager* floors = Floors();
    SoundManager::Play(&SoundManager::landUnlock);
    PlayEffect(floor_parts::UnlockEffect);
    myState = ContentState::unlocked;
    // The floor joins the list before checkState, because CheckLiftWay gives the end piece to the
    // list's last floor.
    if (floors) floors->myActiveContents.push_back(this);
    checkState();
    if (floors) {
        const auto& active = floors->myActiveContents;
        // The floor that was last until now still shows the end of the lift way and must change to
        // the regular piece.
        if (active.size() >= 2) active[active.size() - 2]->CheckLiftWay();
    }
    ScreenHooks::CheckAllButtonActivation();  // the menu's buttons follow the unlocked floors
}

void ContentItem::ShowReadyToUnlock() {
    myState = ContentState::readytounlocked;
    checkState();
}

void ContentItem::OnclickLevelUp() { LevelUpBy(level_up::Levels(*myIdleItemData, level_up::CurrentStep())); }

// Shows the price and the gain for the step chosen at present, so it has to run again when that
// step or the level changes. An empty milestone text hides its holder.
void ContentItem::ShowLevelUpOffer() {
    if (myState != ContentState::unlocked || !HasDragon()) return;
    const level_up::Offer offer = level_up::OfferNow(*myIdleItemData);
    SetText(floor_parts::LevelUpPrice, ShowAmount(offer.cost));
    SetText(floor_parts::LevelUpAdds, level_up::AddsText(offer));
    const std::string milestone = level_up::MilestoneText(level_up::NextMilestone(*myIdleItemData));
    SetText(floor_parts::MilestoneText, milestone);
    Show(floor_parts::Milestone, !milestone.empty());
}

void ContentItem::SayLevelUpShortfall() {
    engine::Node* adds = Part(floor_parts::LevelUpAdds);
    level_up_shortfall::Say(*this, adds ? adds->GetComponent<engine::Label>() : nullptr, myIdleItemData);
}

// Checks the cash for all the levels before buying the first: a step of ten that the cash cannot
// cover buys nothing and says what is missing.
void ContentItem::LevelUpBy(int levels) {
    if (levels <= 0) return;
    if (!IdleResources::getInstance().checkResourceAvailable(static_cast<int>(ResourceIndex::cashIndex),
                                                             level_up::Cost(*myIdleItemData, levels), false)) {
        SayLevelUpShortfall();
        return;
    }
    // The purchase is in the loop's condition: each pass buys one level, and the first that fails
    // ends the loop, keeping those already bought.
    for (int i = 0; i < levels && LevelUpOnce(); ++i) {
    }
}

// Buys one level and returns whether it was done, which LevelUpBy uses to go on or stop. The
// tutorial step is taken before the action, as in OnClickUnlock.
bool ContentItem::LevelUpOnce() {
    ContentItem* next = Floors() ? Floors()->FloorAfter(*this) : nullptr;
    const int step = AppDelegate::sharedManager().tutorialIndex;
    const Outcome outcome = actions::LevelUpFloor(*myIdleItemData, next ? next->myIdleItemData.get() : nullptr);
    if (outcome.kind == Outcome::Kind::shortOfCash) SayLevelUpShortfall();
    if (!outcome.Done()) return false;
    PlayEffect(floor_parts::LevelUpEffect);
    SoundManager::Play(&SoundManager::landLevelUp);

    // Besides the new level and offer, this sets automationOn on a resting floor, which the next
    // line reads.
    checkState();
    if (automationOn) showManager();

    if (AppDelegate::sharedManager().tutorialIndex != step) {
        ShowTutorial();
        ScreenHooks::CheckAllButtonActivation();
        // When this level moves the tutorial on, the next floor becomes ready to unlock; its
        // arrows follow from the new step.
        if (next) {
            next->ShowReadyToUnlock();
            next->ShowTutorial();
        }
    }
    return true;
}

void ContentItem::BuyCallBack() {
    ScreenHooks::LoadStorePanel(PanelNo(Panel::PanelDragon));
    AppDelegate::sharedManager().selectedIdleItemDataIndex = itemNoIndex + 2;
    engine::Debug::Log("Item No --> " + std::to_string(itemNoIndex + 2));
    SoundManager::Play(&SoundManager::crossButton);
}

// Puts the creature's model into the holder. checkState calls this repeatedly, so a holder that
// already has a creature is left alone, as is a floor without product data.
void ContentItem::SpawnDragon() {
    if (Dragon()) return;
    engine::Node* holder = Part(floor_parts::DragonHolder);
    const auto product = myIdleItemData->myProductData;
    if (!holder || !product || !product->productInfo) return;
    auto* models = AnimModelsList::Instance;
    if (!models) {
        engine::Debug::LogError("ContentItem: no creature models; the floor shows no creature");
        return;
    }
    // Without an owned product the age falls back to 0.
    const int age = product->myProduct ? Objects::ProductAgeLevel(*product->myProduct) : 0;
    engine::Node* dragon = models->GetAnimObject(product->productInfo->productid, age, false, holder);
    if (!dragon) return;
    // Dragon() finds the creature by this name; under another name, each checkState on a resting
    // floor would add one more.
    dragon->SetName(floor_parts::Dragon);
    dragon->transform.localScale = {0.7f, 0.7f, 0.7f};
    // A tap on the creature starts its work.
    dragon->AddComponent<engine::Clickable>();
    dragon->AddComponent<DragonClicker>();
    // Awake looked for the animator before this creature existed.
    animator = dragon->GetComponent<engine::Animator>();
}

// Starts one trip by hand. Taps are ignored during such a trip and on a floor that works without
// them.
void ContentItem::DragonClicked() {
    if (isWorking || automationOn) return;
    Show(floor_parts::DragonArrow, false);
    engine::Debug::Log("Dragon clicked");
    // Both flags are set before the loop starts: isWorking turns away further taps, and
    // startGenerating keeps checkState from starting a second loop.
    isWorking = true;
    startGenerating = true;
    StartCoroutine(ResourceGeneration(), "ResourceGeneration");
}

// One pass of the outer loop is one trip: dig until the load is complete, walk to the box, drop
// the load, walk back. Tweens and animations run beside the coroutine, so the waits have to last
// as long as the movements they cover. After the trip the floor's level decides between another
// pass and a rest until the next tap.
engine::Task ContentItem::ResourceGeneration() {
    using CC = ClickerCalculation;
    engine::Node* holder = Part(floor_parts::DragonHolder);
    auto trigger = [this](const char* name) {
        if (animator) animator->SetTrigger(name);
    };
    auto turn = [holder](float angle, double duration) {
        if (holder) engine::tween::RotateLocal(*holder, {0, angle, 0}, duration);
    };
    auto walk = [holder](float x) {
        if (holder) engine::tween::MoveLocalX(*holder, x, trip_times::kWalk).SetEase(engine::Ease::Linear);
    };
    while (startGenerating) {
        // Read at the start of each trip, so a level-up during a trip counts from the next one.
        capacity = myIdleItemData->GetWorkerCapacity(1);
        miningSpeed = generateRate = myIdleItemData->GetMiningSpeed(1);
        turn(-290, 0.25);
        for (;;) {
            // Each pass digs first and waits afterwards. A true result ends the digging with a
            // turn toward the box; otherwise one swing of kDig seconds is shown and the loop digs
            // again.
            if (mining::Dig(currentAmountPerDragon, generateRate, capacity)) {
                turn(-150, 0.5);
                co_await engine::WaitSeconds{trip_times::kTurnAfterDigging};
                break;
            }
            trigger("Attack");
            if (progressBar) progressBar->Init(1);
            co_await engine::WaitSeconds{trip_times::kDig};
        }
        trigger("Walk");
        walk(-170);
        co_await engine::WaitSeconds{trip_times::kWalk};

        // The load goes into the box and is then cleared, with no wait in between. A co_await here
        // would let PutCarriedLoadInBox add the same load a second time.
        SetCurrentAmount(CC::addition(currentAmount, currentAmountPerDragon));
        currentAmountPerDragon = CC::getNewVector("0");
        trigger("Idle");
        // A true answer means the guide has something new to show, and both this floor and the
        // elevator redraw their hints.
        if (guide::AfterCreatureTrip(*myIdleItemData)) {
            ShowTutorial();
            if (auto* elevator = IdleGameElevatorManager::SharedManager()) elevator->ShowTutorial();
        }
        if (progressBar) progressBar->Init(static_cast<float>(trip_times::kDrop));
        co_await engine::WaitSeconds{trip_times::kDrop};

        turn(-290, 0.25);
        trigger("Walk");
        walk(100);
        co_await engine::WaitSeconds{trip_times::kWalk};

        // The level may have risen during the trip, so a trip begun by a tap can pass straight
        // into continuous work here.
        automationOn = Level() >= automationLevel;
        if (!automationOn) {
            turn(-150, 0.5);
            trigger("Idle");
            // Cleared before PointAtIdleCreature, which shows the arrow just for a creature that
            // is not working.
            isWorking = false;
            PointAtIdleCreature();
            // From here checkState may start the loop again if a level-up brings automation.
            startGenerating = false;
            co_await engine::WaitSeconds{0.5};
            co_return;
        }
        startGenerating = true;
        co_await engine::NextFrame{};
    }
}

// Sets the box's content, saves it, and then draws it. Init also passes the amount it has just
// read through here, so the pile and the text match from the start. An empty box hides both.
void ContentItem::SetCurrentAmount(const BigNumber& value) {
    currentAmount = value;
    SaveData();
    const bool empty = ClickerCalculation::isNumberZero(value);
    Show(floor_parts::CoinPile, !empty);
    Show(floor_parts::AmountHolder, !empty);
    SetText(floor_parts::AmountText, box_cash::Text(value));
}

// Puts the load in the creature's hands into the box without waiting for the walk: 100 in the box
// and 30 carried become 130 and 0. With nothing carried it returns early and saves nothing.
void ContentItem::PutCarriedLoadInBox() {
    if (ClickerCalculation::isNumberZero(currentAmountPerDragon)) return;
    const BigNumber carried = currentAmountPerDragon;
    // Cleared before the box is saved and drawn, so the trip under way has nothing left to add
    // from this load.
    currentAmountPerDragon = ClickerCalculation::getNewVector("0");
    SetCurrentAmount(ClickerCalculation::addition(currentAmount, carried));
}

// Writes the amounts again from the values already held, without saving. The unlock price is not
// worked out anew; that is InitStartingPriceCalc's part.
void ContentItem::ShowAmounts() {
    SetText(floor_parts::AmountText, box_cash::Text(currentAmount));
    ShowLevelUpOffer();
    if (myState == ContentState::readytounlocked) SetText(floor_parts::UnlockPrice, ShowAmount(currentUnlockPrice));
}

void ContentItem::SaveData() {
    if (test)
        box_cash::Write(*myIdleItemData->myItem, currentAmount);  // a test's floor keeps it in memory only
    else
        box_cash::Store(*myIdleItemData, currentAmount);
}

// Refreshes the button and arrow of the one purchase this floor offers in its state. The guide
// names the floor it points at by its data, so comparing addresses tells whether this is the one.
void ContentItem::CheckPurchaseArrows(const guide::Pointed& pointed) {
    const auto button = [this](const char* path) {
        engine::Node* node = Part(path);
        return node ? node->GetComponent<engine::Button>() : nullptr;
    };
    const IdleItemData* self = myIdleItemData.get();
    if (myState == ContentState::unlocked && HasDragon())
        level_up_arrow::Refresh(*myIdleItemData, button(floor_parts::BtnLevelUp), Part(floor_parts::LevelUpArrow),
                                pointed.levelUp == self);
    if (myState == ContentState::readytounlocked)
        level_up_arrow::Refresh(currentUnlockPrice, button(floor_parts::BtnUnlock), Part(floor_parts::UnlockArrow),
                                pointed.unlock == self);
}

void ContentItem::CheckLiftWay() {
    engine::Node* liftWay = Part(floor_parts::LiftWay);
    if (!liftWay) return;
    const ScrollViewManager* floors = Floors();
    // A floor outside a list, or in a list with no active floors, counts as not last and gets the
    // regular piece.
    const bool last = floors && !floors->myActiveContents.empty() && floors->myActiveContents.back() == this;
    Show(floor_parts::LiftWayEnd, last);
    Show(floor_parts::LiftWayRegular, !last);
    liftWay->SetActive(myState == ContentState::unlocked);
}

// Shows one of the manager figures, chosen by the floor's index: with three figures, index 4 shows
// figure 1. It does so once, however often it is called.
void ContentItem::showManager() {
    if (managerSpawned) return;
    engine::Node* managers = Part(floor_parts::Managers);
    if (!managers || managers->Children().empty()) return;
    // Set after the checks, so a call that found no figures does not block a later one.
    managerSpawned = true;
    minerIndex = itemNoIndex % static_cast<int>(managers->Children().size());
    managers->Children()[static_cast<std::size_t>(minerIndex)]->SetActive(true);
}

// Just the floor at index 0 has the hill. Up to seven of its children start to drift, and Begin
// gets true for Cloud_2 and Cloud_4.
void ContentItem::ShowCloudHill() {
    engine::Node* hill = Part(floor_parts::Hill);
    if (itemNoIndex != 0 || !hill) return;
    hill->SetActive(true);
    const auto& clouds = hill->Children();
    for (std::size_t i = 0; i < clouds.size() && i < 7; ++i) {
        engine::Node& cloud = *clouds[i];
        if (cloud.GetComponent<CloudDrift>()) continue;  // drifting since an earlier show
        cloud.AddComponent<CloudDrift>().Begin(cloud.Name() == "Cloud_2" || cloud.Name() == "Cloud_4");
    }
}

// Hides the hints and the level-up button, then shows those that fit the tutorial step and the
// floor's state. Starting from hidden means no arrow of an earlier step stays behind. The first
// floor has its own steps; the other floors' unlock buttons wait until the step after
// LevelUpFirstFloor.
void ContentItem::ShowTutorial() {
    for (const char* path : {floor_parts::UnlockArrow, floor_parts::BuyArrow, floor_parts::DragonArrow,
                             floor_parts::BtnLevelUp, floor_parts::LevelUpArrow})
        Show(path, false);
    const int order = ItemOrder();
    if (order == 1) {
        if (AtStep(TutorialStep::TapFirstCreature)) Show(floor_parts::DragonArrow, true);
        if (AtStep(TutorialStep::LevelUpFirstFloor)) Show(floor_parts::BtnLevelUp, true);
    } else if (order == 2 && guide::CatchUpSecondFloor(*myIdleItemData)) {
        // A true answer from the guide calls for drawing again from the top; the repetition ends
        // when it answers false.
        ShowTutorial();
        return;
    }
    Show(floor_parts::BuyArrow, guide::WantsCreature(*myIdleItemData));
    if (AppDelegate::sharedManager().tutorialIndex > static_cast<int>(TutorialStep::LevelUpFirstFloor)) {
        Show(floor_parts::BtnUnlock, true);
        // The button was hidden above, so it has to be brought back here for an unlocked floor
        // with a creature.
        if (HasDragon() && myState == ContentState::unlocked) Show(floor_parts::BtnLevelUp, true);
    } else if (order != 1) {
        Show(floor_parts::BtnUnlock, false);
    }
    // The arrows are refreshed after the hiding above, which would otherwise wipe them out.
    CheckPurchaseArrows(guide::PointedAt());
    PointAtIdleCreature();
    if (auto* top = TopCellManager::SharedManager()) top->ShowTutorial();
}

void ContentItem::PointAtIdleCreature() {
    // While the guide points at waiting stations this switches the arrow both on and off; at other
    // times it leaves the arrow as ShowTutorial or a tap has set it.
    if (guide::PointsAtWaitingStations()) Show(floor_parts::DragonArrow, HasDragon() && !automationOn && !isWorking);
}
