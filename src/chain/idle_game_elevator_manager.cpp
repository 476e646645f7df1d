/*
 * Runs the elevator as one coroutine: it rides from floor to floor, loads each box up to the
 * capacity, returns and unloads into the storage. A trip starts on the top cell manager's
 * doElevatorCommand flag, or without it once the storage is automated, and clears the flag at its
 * end. SetMyData has to find the storage station first, because DoMoveTarget starts nothing
 * without it. The load passes through SetCurrentAmount, which keeps the label and coin image in
 * step with it.
 */
#include "chain/idle_game_elevator_manager.h"

#include "chain/coin_animation.h"
#include "chain/content_item.h"
#include "chain/scroll_view_manager.h"
#include "chain/top_cell_manager.h"
#include "core/app_delegate.h"
#include "core/clicker_calculation.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "kit/progress_bar.h"
#include "model/box_cash.h"
#include "model/guide.h"
#include "model/idle_item_data.h"
#include "model/trip_times.h"
#include "store/idle_item_level_up.h"
#include "store/idle_my_item.h"

namespace {
using CC = ClickerCalculation;
}

void IdleGameElevatorManager::Awake() {
    // The first elevator to wake stays the shared one, and a second one leaves it in place.
    if (!instance) instance = this;
}

void IdleGameElevatorManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void IdleGameElevatorManager::Start() {
    if (movingRect) movingRect->rect.anchoredPosition.y = TopCellPos;
    myElevatorState = ElevatorStates::Idle;
    ShowTutorial();
}

void IdleGameElevatorManager::FixedUpdate() {
    if (rotateElevator && elevatorModel) elevatorModel->transform.localEuler.y -= elevatorRotationSpeed;
}

void IdleGameElevatorManager::Init() {
    // Below the automation level and without a request, the trip started here ends after one
    // frame.
    targetIndex = 1;
    SetMyData();
    DoMoveTarget();
}

void IdleGameElevatorManager::SetMyData() {
    myItemData = TopCellManager::StorageStation();
    SetCurrentAmount(CC::getNewVector("0"));
    UpdateElevator();
}

void IdleGameElevatorManager::UpdateElevator() {
    if (!myItemData) return;
    // Despite its name this is a duration in seconds, the same for one floor as for the whole way
    // back, so a larger value means a slower elevator.
    elevatorSpeed = static_cast<float>(trip_times::ElevatorOf(*myItemData).move);
    capacity = myItemData->GetWorkerCapacity(1);
}

bool IdleGameElevatorManager::Automated() const {
    auto* top = TopCellManager::SharedManager();
    return myItemData && top && myItemData->myItem->item_my_level >= top->automationStartLevel;
}

void IdleGameElevatorManager::DoMoveTarget() {
    // TripRunning looks the coroutine up by the name given here, so the two strings must stay
    // equal or a second trip could start beside the first.
    if (!myItemData || TripRunning()) return;
    StartCoroutine(Trip(), "DoMoveTarget");
}

engine::Task IdleGameElevatorManager::MoveTo(float y) {
    // The tween runs by itself; the wait below lasts as long, so the caller goes on when the ride
    // ends. Without movingRect the timing stays the same.
    if (movingRect) engine::tween::AnchorMove(*movingRect, {movingRect->rect.anchoredPosition.x, y}, elevatorSpeed);
    co_await engine::WaitSeconds{elevatorSpeed};
}

engine::Task IdleGameElevatorManager::Trip() {
    auto* top = TopCellManager::SharedManager();
    for (;;) {
        if (!top->doElevatorCommand && !Automated()) {
            co_await engine::NextFrame{};
            // A request that arrived during this frame was refused as a running trip.
            if (!top->doElevatorCommand && !Automated()) co_return;
        }
        rotateElevator = true;
        OpenCloseBasketCover(rotateBasketCoverFrom.x, rotateBasketCoverFrom.y, rotateBasketCoverFrom.z);
        const ScrollViewManager* floors = ScrollViewManager::SharedManager();
        if (!floors || floors->myActiveContents.empty()) co_return;
        // A reference, not a copy: the size is read again at each stop, so a floor added during
        // the trip is still visited.
        const auto& active = floors->myActiveContents;

        for (;;) {
            myElevatorState = ElevatorStates::MoveToTarget;
            // With the default layout floor 1 is at -3650 and floor 3 at -3650 + 220 * 2 = -3210.
            co_await MoveTo(basePos + baseStep * static_cast<float>(targetIndex - 1));
            if (CC::isSmaller(capacity, currentAmount)) break;

            myElevatorState = ElevatorStates::Loading;
            rotateElevator = false;
            ContentItem* floor = active[static_cast<std::size_t>(targetIndex - 1)];
            // Fixed on arrival, because the box can go on filling during the loading wait; only
            // this amount may leave it.
            const BigNumber taken = floor->CurrentAmount();
            auto* coins = CoinAnimation::instance;
            if (!CC::isNumberZero(taken)) {
                if (coins) coins->showCoinCollection();
                if (coinPile) coinPile->SetActive(true);
            }
            const BigNumber loaded = CC::addition(currentAmount, taken);
            if (progressBar) progressBar->Init(loadingTime);
            co_await engine::WaitSeconds{loadingTime};
            if (coins) coins->hideCoinFlow();
            rotateElevator = true;

            // With capacity 100, 80 on board and 50 in the box, loaded is 130: the box gives 100 -
            // 80 = 20, keeps 30, and the elevator turns back full.
            if (CC::isSmaller(capacity, loaded)) {
                // Coins the creature dropped during the stop stay in the box.
                floor->SetCurrentAmount(
                    CC::subtraction(floor->CurrentAmount(), CC::subtraction(capacity, currentAmount)));
                SetCurrentAmount(capacity);
                break;
            }
            floor->SetCurrentAmount(CC::subtraction(floor->CurrentAmount(), taken));
            SetCurrentAmount(loaded);
            if (targetIndex >= static_cast<int>(active.size())) break;
            ++targetIndex;
            OpenCloseBasketCover(rotateBasketCoverFrom.x, rotateBasketCoverFrom.y, rotateBasketCoverFrom.z);
        }

        myElevatorState = ElevatorStates::Returning;
        co_await MoveTo(TopCellPos);

        myElevatorState = ElevatorStates::Unloading;
        if (coinPile) coinPile->SetActive(false);
        rotateElevator = false;
        OpenCloseBasketCover(rotateBasketCoverTo.x, rotateBasketCoverTo.y, rotateBasketCoverTo.z);
        if (progressBar) progressBar->Init(unloadingTime);
        co_await engine::WaitSeconds{unloadingTime};
        // The storage may accept only part: of 100 with 60 accepted, 40 stay on board and use up
        // capacity on the next trip.
        const BigNumber accepted = top->TryAddStorage(currentAmount);
        SetCurrentAmount(CC::subtraction(currentAmount, accepted));
        if (guide::AfterElevatorTrip()) {
            ShowTutorial();
            top->ShowTutorial();
        }
        targetIndex = 1;
        top->StorageCoinAnimation();
        // Cleared before the state turns Idle and ShowTutorial runs, since that counts the
        // elevator as waiting only with no request pending. Left set, it would also start another
        // round.
        top->doElevatorCommand = false;
        myElevatorState = ElevatorStates::Idle;
        // Asked again after each trip, so a storage level gained on the way turns a tapped trip
        // into the endless loop.
        if (!Automated()) {
            ShowTutorial();
            co_return;
        }
    }
}

void IdleGameElevatorManager::SetCurrentAmount(const BigNumber& value) {
    currentAmount = value;
    if (coinImage) coinImage->SetActive(!CC::isNumberZero(value));
    ShowAmount();
}

void IdleGameElevatorManager::PourLoadIntoStorage() {
    auto* top = TopCellManager::SharedManager();
    if (!top || CC::isNumberZero(currentAmount)) return;
    // What the storage does not accept stays on board, as after a normal trip.
    SetCurrentAmount(CC::subtraction(currentAmount, top->TryAddStorage(currentAmount)));
}

void IdleGameElevatorManager::ShowAmount() {
    if (amountText) amountText->text = box_cash::Text(currentAmount);
}

void IdleGameElevatorManager::ShowManager() {
    if (cartManagerObj) cartManagerObj->SetActive(true);
}

void IdleGameElevatorManager::HideManager() {
    if (cartManagerObj) cartManagerObj->SetActive(false);
}

void IdleGameElevatorManager::ShowTutorial() {
    HideArrow();
    auto* top = TopCellManager::SharedManager();
    const bool waiting = top && !top->doElevatorCommand && myElevatorState == ElevatorStates::Idle && !Automated();
    // The tutorial step shows the arrow even during a trip; the guide's arrow needs an idle
    // elevator that waits for a tap.
    if (AppDelegate::sharedManager().AtTutorialStep(TutorialStep::TapElevator) ||
        (waiting && guide::PointsAtWaitingStations()))
        ShowArrow();
}

void IdleGameElevatorManager::ShowArrow() {
    if (tutorialArrow) tutorialArrow->SetActive(true);
}

void IdleGameElevatorManager::HideArrow() {
    if (tutorialArrow) tutorialArrow->SetActive(false);
}

// Starts a half-second turn and returns at once, so the trip goes on while the cover moves.
void IdleGameElevatorManager::OpenCloseBasketCover(float x, float y, float z) {
    if (basketCover) engine::tween::RotateLocal(*basketCover, {x, y, z}, 0.5);
}
