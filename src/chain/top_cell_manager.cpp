/*
 * Runs the cart's round trip between storage and warehouse and holds the two amounts, their labels
 * and their stored rows. Init loads both stations, hooks up the taps and starts CartLoop, a
 * coroutine that loads at the storage, drives, unloads and hands the load over as cash. Below the
 * automation level a pass needs doWareHouseCommand, set by a tap or by a load found at start; from
 * that level on the passes repeat by themselves. Level-ups re-read the capacities and trip times,
 * which the loop picks up at its next use of them.
 */
#include "chain/top_cell_manager.h"

#include "chain/boost_manager.h"
#include "chain/claim_animation.h"
#include "chain/coin_animation.h"
#include "chain/content_item.h"
#include "chain/effect_generator.h"
#include "chain/idle_game_elevator_manager.h"
#include "chain/level_up_arrow.h"
#include "chain/level_up_shortfall.h"
#include "chain/on_clickables.h"
#include "chain/scroll_view_manager.h"
#include "core/app_delegate.h"
#include "core/big_number.h"
#include "core/clicker_calculation.h"
#include "core/screen_hooks.h"
#include "effects/zure_wheel_rotator.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "kit/canvas_point.h"
#include "kit/progress_bar.h"
#include "kit/sound_manager.h"
#include "model/actions/station_actions.h"
#include "model/box_cash.h"
#include "model/guide.h"
#include "model/idle_item_data.h"
#include "model/idle_resources.h"
#include "model/level_up_count.h"
#include "model/trip_times.h"
#include "store/idle_item_level_up.h"
#include "store/idle_my_item.h"
#include "store/transaction.h"

namespace {

using CC = ClickerCalculation;

// Null when no station of the kind is loaded. InitData uses the result directly, so the idle data
// has to be loaded before Init runs.
std::shared_ptr<IdleItemData> FirstOfType(type kind) {
    auto all = IdleItemData::GetAllIdleItemForType(static_cast<int>(kind));
    return all.empty() ? nullptr : all.front();
}

void SetShown(engine::Node* node, bool on) {
    if (node) node->SetActive(on);
}

bool AtStep(TutorialStep step) { return AppDelegate::sharedManager().AtTutorialStep(step); }

}  // namespace

std::shared_ptr<IdleItemData> TopCellManager::StorageStation() { return FirstOfType(type::typeStorage); }
std::shared_ptr<IdleItemData> TopCellManager::WareHouseStation() { return FirstOfType(type::typeWarehouse); }

void TopCellManager::Awake() {
    // The first manager to wake stays the shared one; a later one leaves it in place.
    if (!instance) instance = this;
}

void TopCellManager::OnDestroy() {
    // The destructor calls this too, so it can run twice for one object. The comparison keeps a
    // second run, or the end of a manager that was not the shared one, from clearing another's
    // entry.
    if (instance == this) instance = nullptr;
}

void TopCellManager::Init() {
    // Has to come first: the cart loop and the tap handler both read the stations it sets.
    InitData();
    for (OnClickables* clickable : {cartClickable, elevatorClickable})
        if (clickable) clickable->AddListener([this](type kind) { TypeDo(kind); });
    StartCoroutine(CartLoop(), "CartLoop");
    ShowTutorial();
}

void TopCellManager::OnApplicationQuit() {
    for (OnClickables* clickable : {cartClickable, elevatorClickable})
        if (clickable) clickable->RemoveAllListeners();
}

void TopCellManager::ReadCartData() {
    const trip_times::Cart times = trip_times::CartOf(*wareHouseData);
    // A duration despite its name: CartLoop waits this many seconds for each drive, so a larger
    // value means a slower cart.
    cartMoveSpeed = static_cast<float>(times.move);
    cartLoadTime = static_cast<float>(times.load);
    cartUnloadTime = static_cast<float>(times.unload);
    cartCapacity = wareHouseData->GetWorkerCapacity(1);
}

void TopCellManager::InitData() {
    storageData = StorageStation();
    wareHouseData = WareHouseStation();
    // The setter fills the label and also writes the amount to the station's row, so both stations
    // are assigned before this.
    SetStorageAmount(box_cash::Read(*storageData->myItem));
    SetCartAmount(box_cash::Read(*wareHouseData->myItem));
    CartCoinAnimation();  // an empty cart shows no coins
    // A load saved on the way is delivered on the next pass, not replaced by a new one.
    if (!CC::isNumberZero(cartAmount)) doWareHouseCommand = true;
    ReadCartData();
    storageCapacity = storageData->GetWorkerCapacity(1);
    ScreenHooks::InitUpgradeButtons();
    checkUpdateAvailability();
    StorageCoinAnimation();
}

// Gate for the taps and the cart alike: both rest until the first active floor has a dragon. No
// floor manager or no active floor counts as not working.
bool TopCellManager::FirstFloorWorks() const {
    auto* floors = ScrollViewManager::SharedManager();
    return floors && !floors->myActiveContents.empty() && floors->myActiveContents.front()->HasDragon();
}

void TopCellManager::TypeDo(type mytype) {
    if (!FirstFloorWorks()) return;
    auto* elevator = IdleGameElevatorManager::SharedManager();
    if (mytype == type::typeStorage) {
        if (elevator) elevator->HideArrow();
        // A tap sends the elevator only below the automation level and after ElevatorInit has run.
        // While doElevatorCommand is set, further taps start no second ride.
        if (elevatortActivated && elevator && !doElevatorCommand &&
            storageData->myItem->item_my_level < automationStartLevel) {
            doElevatorCommand = true;
            elevator->DoMoveTarget();
            engine::Debug::Log("Elevator clicked");
        }
    } else if (mytype == type::typeWarehouse) {
        SetShown(tutorialArrow, false);
        // Only a flag, which CartLoop looks at between trips. Several taps during one trip still
        // count as one, and the delivery clears it.
        doWareHouseCommand = true;
    }
}

BigNumber TopCellManager::TryAddStorage(const BigNumber& value) {
    // The storage takes the whole value; storageCapacity does not limit it here. The result is the
    // amount accepted, as in TryAddCart.
    SetStorageAmount(CC::addition(storageAmount, value));
    return value;
}

BigNumber TopCellManager::TryAddCart(const BigNumber& value) {
    if (CC::isNumberZero(value)) return ZeroAmount();
    // Room left in the cart: a load it still holds stays and is topped up.
    const BigNumber room =
        CC::isSmaller(cartAmount, cartCapacity) ? CC::subtraction(cartCapacity, cartAmount) : ZeroAmount();
    // The smaller of offer and room. With capacity 100 and 30 in the cart the room is 70: an offer
    // of 50 is taken whole and makes 80, an offer of 90 gives 70 and fills the cart. A full cart
    // has room zero and takes nothing.
    const BigNumber taken = CC::isSmaller(value, room) ? value : room;
    SetCartAmount(CC::addition(cartAmount, taken));
    return taken;
}

void TopCellManager::KeepStations(Transaction& change) {
    // Registered first, so it runs last: the figures show the amounts put back.
    change.OnRollback([this] {
        if (storageAmountText) storageAmountText->text = box_cash::Text(storageAmount);
        if (cartAmountText) cartAmountText->text = box_cash::Text(cartAmount);
    });
    change.Keep(storageAmount);
    change.Keep(cartAmount);
    // The setters write the rows as well as the amounts, so both are kept; putting back only one
    // would leave them saying different things.
    for (IdleItemData* station : {storageData.get(), wareHouseData.get()})
        if (station) change.Keep(*station->myItem);
}

void TopCellManager::LoadCart() {
    // Both sides of the move belong to one change, so a failure cannot leave coins in both places
    // or in neither.
    StoreInBackground([this](Transaction& move) {
        KeepStations(move);
        const BigNumber taken = TryAddCart(storageAmount);
        // Only what the cart accepted leaves the storage: from 90 with 70 taken, 20 stay for the
        // next trip.
        SetStorageAmount(CC::subtraction(storageAmount, taken));
    });
}

void TopCellManager::AddToWareHouse() {
    // Not stored: the cart keeps its load and delivers it on its next pass.
    const bool delivered = actions::DeliverCart(*wareHouseData, cartAmount).Done();
    // The delivery works on the amount without going through SetCartAmount, so the label is
    // written here for either outcome.
    if (cartAmountText) cartAmountText->text = box_cash::Text(cartAmount);
    // The wallet's change refreshed the resource bar and the level-up arrows already.
    if (!delivered) return;
    if (auto* claim = ClaimAnimation::Instance(); claim && coinFlyPoint)
        claim->FlyCoin(10, canvas_point::In(*coinFlyPoint, nullptr), cashFigurePos, nullptr);
    CartCoinAnimation();
    if (guide::AfterCartDelivery()) {
        ShowTutorial();
        if (auto* floors = ScrollViewManager::SharedManager())
            for (ContentItem* floor : floors->myContents)
                if (floor->ItemOrder() == 1) {
                    floor->ShowTutorial();
                    break;
                }
    }
    // Ends a trip asked for by a tap, so the loop waits for the next one. A failed delivery has
    // returned above with the flag still set, which sends the cart round again without a new tap.
    if (doWareHouseCommand) {
        SetWalk(false);
        doWareHouseCommand = false;
        // Needs the flag cleared first: ShowTutorial counts the cart as waiting only when no trip
        // is ordered.
        ShowTutorial();
    }
}

void TopCellManager::SetWalk(bool walking) {
    if (cartWheels) walking ? cartWheels->StartRotation() : cartWheels->StopRotation();
    // Both figures get the state, since TurnOnCartManager swaps which of them is shown.
    for (engine::Node* model : {figureModel, figureManagerModel})
        if (model)
            if (auto* animator = model->GetComponent<engine::Animator>()) animator->SetBool("Walk", walking);
}

engine::Task TopCellManager::CartLoop() {
    TurnOnElevatorManager();
    auto turnFigures = [this](float y) {
        for (engine::Node* model : {figureModel, figureManagerModel})
            if (model) engine::tween::RotateLocal(*model, {0, y, 0}, 0.5);
    };
    auto drive = [this](engine::Vec2 to, float facing) {
        if (cart) engine::tween::AnchorMove(*cart, to, cartMoveSpeed);
        if (cartPair) engine::tween::RotateLocal(*cartPair, {0, facing, 0}, cartMoveSpeed);
    };
    for (;;) {
        // Read once per pass, so reaching the automation level during a trip takes effect when the
        // next pass begins.
        const bool automated = wareHouseData->myItem->item_my_level >= automationStartLevel;
        if (automated) TurnOnCartManager();
        // Tested before any order is looked at, so a load found at start also waits here for a
        // working first floor.
        if (!FirstFloorWorks()) {
            co_await engine::NextFrame{};
            co_await engine::NextFrame{};
            continue;
        }
        ElevatorInit();
        if (!automated && !doWareHouseCommand) {
            co_await engine::NextFrame{};
            continue;
        }

        SetWalk(true);
        drive(cartAtStorage, 180);
        // Same value as the tweens just started, so the wait ends with the drive. A level-up
        // meanwhile changes only later drives and waits.
        co_await engine::WaitSeconds{cartMoveSpeed};

        auto* coins = CoinAnimation::instance;
        // Asked before LoadCart, which may empty the storage.
        if (!CC::isNumberZero(storageAmount) && coins) coins->showCoinFallStorage();
        // The amounts move when loading starts, not when it ends. A capacity raised during the
        // wait below counts from the next load.
        LoadCart();
        SetWalk(false);
        if (cartProgressBar) cartProgressBar->Init(cartLoadTime);
        co_await engine::WaitSeconds{cartLoadTime};

        if (coins) coins->hideCoinFlowStorage();
        // The coin piles follow only now, so they stay as they were while the loading is played.
        StorageCoinAnimation();
        CartCoinAnimation();
        SetWalk(true);
        drive(cartAtWareHouse, 0);
        co_await engine::WaitSeconds{cartMoveSpeed};

        SetWalk(false);
        turnFigures(90);
        if (!CC::isNumberZero(cartAmount) && coins) coins->showCoinFlyCart();
        if (cartProgressBar) cartProgressBar->Init(cartUnloadTime);
        co_await engine::WaitSeconds{cartUnloadTime};

        turnFigures(0);
        if (coins) coins->hideCoinFlyCart();
        SetWalk(false);
        // Cash is paid only after the unloading wait. If the game ends earlier, the load is still
        // in the warehouse row and InitData orders a trip for it.
        AddToWareHouse();
        co_await engine::NextFrame{};
    }
}

void TopCellManager::WriteStation(IdleItemData& station, const BigNumber& box) {
    // With test set, amounts live only in the fields and labels and no row is touched.
    if (test) return;
    box_cash::Store(station, box);
}

void TopCellManager::SetStorageAmount(const BigNumber& value) {
    storageAmount = value;
    if (storageAmountText) storageAmountText->text = box_cash::Text(value);
    // Without a station, before InitData, only the field and the label change.
    if (storageData) WriteStation(*storageData, value);
}

void TopCellManager::SetCartAmount(const BigNumber& value) {
    cartAmount = value;
    if (cartAmountText) cartAmountText->text = box_cash::Text(value);
    if (wareHouseData) WriteStation(*wareHouseData, value);
}

void TopCellManager::ShowAmounts() {
    if (storageAmountText) storageAmountText->text = box_cash::Text(storageAmount);
    if (cartAmountText) cartAmountText->text = box_cash::Text(cartAmount);
}

void TopCellManager::SaveData() {
    // A game quit before its first frame has loaded no stations and has nothing to write.
    if (!storageData || !wareHouseData) return;
    WriteStation(*storageData, storageAmount);
    WriteStation(*wareHouseData, cartAmount);
}

void TopCellManager::StorageCoinAnimation() {
    const bool filled = !CC::isNumberZero(storageAmount);
    SetShown(storageCoinFiller, filled);
    SetShown(storageAmountHolder, filled);
}

void TopCellManager::CartCoinAnimation() {
    const bool loaded = !CC::isNumberZero(cartAmount);
    SetShown(cartCoins, loaded);
    SetShown(wareHouseAmountHolder, loaded);
}

void TopCellManager::SayShortfall(const IdleItemData& station) {
    // Told apart by address, so the caller must pass the very object storageData holds; a copy
    // would be answered on the warehouse button.
    const bool storage = &station == storageData.get();
    level_up_shortfall::Say(*this, storage ? storageLevelUpAdds : wareHouseLevelUpAdds,
                            storage ? storageData : wareHouseData);
}

bool TopCellManager::PayLevelUp(IdleItemData& station, const BigNumber& box) {
    const Outcome outcome = actions::LevelUpStation(station, box);
    // Only a shortage of cash is shown to the player; another failure just returns false, which
    // ends the buying in LevelUpBy.
    if (outcome.kind == Outcome::Kind::shortOfCash) SayShortfall(station);
    return outcome.Done();
}

void TopCellManager::LevelUpBy(IdleItemData& station, int levels, bool (TopCellManager::*once)()) {
    if (levels <= 0) return;
    // The price of all levels together is checked before the first is bought: with cash for 7 of
    // 10, none is bought.
    if (!IdleResources::getInstance().checkResourceAvailable(static_cast<int>(ResourceIndex::cashIndex),
                                                             level_up::Cost(station, levels), false)) {
        SayShortfall(station);
        return;
    }
    // The buying happens in the condition, and the first false stops it. If the fourth of 10
    // fails, the three before it stay bought.
    for (int i = 0; i < levels && (this->*once)(); ++i) {
    }
}

void TopCellManager::OnClickStorageLevelUp() {
    LevelUpBy(*storageData, level_up::Levels(*storageData, level_up::CurrentStep()),
              &TopCellManager::StorageLevelUpOnce);
}

void TopCellManager::OnCLickWareHouseLevelUp() {
    LevelUpBy(*wareHouseData, level_up::Levels(*wareHouseData, level_up::CurrentStep()),
              &TopCellManager::WareHouseLevelUpOnce);
}

bool TopCellManager::StorageLevelUpOnce() {
    if (!PayLevelUp(*storageData, storageAmount)) return false;
    // Capacity depends on the level, so it is read again once the new level is paid.
    storageCapacity = storageData->GetWorkerCapacity(1);
    SoundManager::Play(&SoundManager::glassStandLevelUp);
    PlayLevelUpBurst(storageModel, {0.6f, 0.6f, 0.15f});
    auto* elevator = IdleGameElevatorManager::SharedManager();
    if (elevator) elevator->UpdateElevator();
    // Equality, so that only the level reaching the threshold sets the elevator going. With a
    // threshold of 10, the step from 9 to 10 does it and the step to 11 does not.
    if (storageData->myItem->item_my_level == automationStartLevel && elevator && elevatortActivated)
        elevator->DoMoveTarget();
    ShowTutorial();
    return true;
}

bool TopCellManager::WareHouseLevelUpOnce() {
    if (!PayLevelUp(*wareHouseData, cartAmount)) return false;
    // Times and capacity both come from the warehouse level; a trip under way uses the new values
    // from its next stage.
    ReadCartData();
    SoundManager::Play(&SoundManager::castleLevelUp);
    PlayLevelUpBurst(wareHouseModel, {0.9f, 0.9f, 0.2f});
    ShowTutorial();
    return true;
}

// Over the building, in the space of the bursts' parent, so they stay with the playfield
// and under its panels.
void TopCellManager::PlayLevelUpBurst(const engine::Node* building, engine::Vec3 childScale) {
    auto* effects = EffectGenerator::Instance();
    if (!effects || !building) return;
    const engine::Vec2 at = canvas_point::In(*building, effects->Ground());
    effects->EvolveEffect({at.x, at.y, 0}, childScale);
}

void TopCellManager::checkUpdateAvailability() {
    if (!storageData || !wareHouseData) return;
    // Asked once and handed to stations and floors alike, so all arrows follow the same answer.
    const guide::Pointed pointed = guide::PointedAt();
    level_up_arrow::Refresh(*storageData, storageLevelUpButton, storageLevelUpArrow,
                            pointed.levelUp == storageData.get());
    level_up_arrow::Refresh(*wareHouseData, wareHouseLevelUpButton, wareHouseLevelUpArrow,
                            pointed.levelUp == wareHouseData.get());
    if (auto* floors = ScrollViewManager::SharedManager())
        for (ContentItem* floor : floors->myContents) floor->CheckPurchaseArrows(pointed);
}

void TopCellManager::ElevatorInit() {
    // CartLoop calls this on each pass with a working floor; the flag lets the start happen once.
    // Taps and the storage level-up also read it before moving the elevator.
    if (elevatortActivated) return;
    if (auto* elevator = IdleGameElevatorManager::SharedManager()) elevator->Init();
    elevatortActivated = true;
}

void TopCellManager::TurnOnElevatorManager() {
    if (elevatorManagerSpawned) return;
    elevatorManagerSpawned = true;
    if (auto* elevator = IdleGameElevatorManager::SharedManager()) elevator->ShowManager();
}

void TopCellManager::TurnOnCartManager() {
    // Called on each automated pass, so the flag keeps the swap of figures to the first.
    if (cartManagertSpawned) return;
    cartManagertSpawned = true;
    SetShown(cartManager, true);
    SetShown(figureModel, false);
    SetShown(figureManagerModel, true);
}

void TopCellManager::ShowTutorial() {
    // The cart waits for a tap when no trip is ordered and its level is still below automation.
    const bool waiting =
        wareHouseData && !doWareHouseCommand && wareHouseData->myItem->item_my_level < automationStartLevel;
    // The tutorial step shows the arrow even if the cart is not waiting; otherwise the guide must
    // point at waiting stations too.
    SetShown(tutorialArrow, AtStep(TutorialStep::TapWarehouse) || (waiting && guide::PointsAtWaitingStations()));
    if (auto* elevator = IdleGameElevatorManager::SharedManager()) elevator->ShowTutorial();
}
