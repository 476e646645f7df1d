/*
 * Keeps the boost label in step with BoostClock, which holds the real state. LoadBoostData picks
 * between the running countdown and the offer text, and the UpdateTimer coroutine comes back to it
 * when the boost is over. Each displayed value is computed afresh from the clock, so a late tick
 * adds no drift.
 */
#include "chain/boost_manager.h"

#include "core/app_delegate.h"
#include "core/change_signal.h"
#include "core/screen_hooks.h"
#include "model/boost_clock.h"

bool BoostManager::CheckIsBoosted() { return BoostClock::CheckIsBoosted(); }

std::string BoostManager::OfferText() { return "Boost For " + std::to_string(BoostClock::HoursPerVideo()) + "h"; }

void BoostManager::Awake() {
    if (!instance) instance = this;
}

void BoostManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void BoostManager::Start() { LoadBoostData(); }

void BoostManager::ShowTime() {
    timeLeft = BoostClock::GetBoostedTime() - AppDelegate::GetTime();
    const std::string text = BoostClock::GetTimeInHours(timeLeft);
    if (txtBoost) txtBoost->text = text;
    ScreenHooks::UpdateBoostTimer(text);
}

void BoostManager::LoadBoostData() {
    isBoostEnable = CheckIsBoosted();
    if (isBoostEnable) {
        ShowTime();
        // LoadBoostData may be called again during a boost; a second loop under this name would
        // redraw twice a second.
        if (!IsRunning("UpdateTimer")) StartCoroutine(UpdateTimer(), "UpdateTimer");
        return;
    }
    if (txtBoost) txtBoost->text = OfferText();
    ChangeSignal::Publish(Change::boost);
}

void BoostManager::StopTimer() { StopCoroutine("UpdateTimer"); }

engine::Task BoostManager::UpdateTimer() {
    for (;;) {
        ShowTime();
        const int left = timeLeft;
        co_await engine::WaitSeconds{1};
        // A boost with time left after all (the last second) keeps this loop going.
        if (left <= 1 && !CheckIsBoosted()) {
            // The boost is over, so this takes the offer branch and publishes the change.
            LoadBoostData();
            co_return;
        }
    }
}
