/*
 * Decides from the stored session count, or from a level number, whether this is a moment to ask
 * for a rating, and runs the store's review flow when it is. Both Rate overloads pass eligible
 * calls on to RateAndroid unless amazonStoreVersion is set, and RateAndroid starts a coroutine
 * that waits over frames for the store's answers. The rated flag and the reminder threshold live
 * in the preferences, so they outlast the process. OnDecisionMade is a separate path that opens
 * the store page instead.
 */
#include "services/rate_game.h"

#include <memory>
#include <stdexcept>

#include "core/app_delegate.h"
#include "core/constants.h"
#include "core/log.h"
#include "core/screen_hooks.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/scene_instance.h"

namespace Tolvo {

namespace {
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

RateGame& RateGame::Instance() { return engine::InstanceOrNew(instance, "RateGame"); }

void RateGame::Awake() {
    if (!instance) instance = this;
    amazonStoreVersion = AppDelegate::IsAmazonStoreVersion();
}

// Only the holder clears the pointer, so a duplicate going away leaves it alone. The destructor
// calls this again, which does no harm.
void RateGame::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool RateGame::RateGameIfEligible() {
    const bool eligible = Rate();
    Log::L(std::string("RateGame: RateGameIfEligible. eligible: ") + TrueFalse(eligible));
    return eligible;
}

bool RateGame::RateGameIfEligible(int gameLevel) {
    const bool eligible = Rate(gameLevel);
    Log::L(std::string("RateGame: RateGameIfEligible. eligible: ") + TrueFalse(eligible));
    return eligible;
}

bool RateGame::Rate() {
    const bool rated = engine::Prefs::GetInt(IsAppRatedFlag, 0) == 1;
    const int remind = engine::Prefs::GetInt(RemindRatingFlag, remindRating);
    const int opens = engine::Prefs::GetInt(Constants::SessionCounter, 0);
    Log::L("RateGame: Game open: " + std::to_string(opens) + ", remind rating: " + std::to_string(remind) +
           ", is app rated: " + TrueFalse(rated));
    if (rated) return false;
    // With the default threshold of 2, session 2 asks and raises the threshold to 3; session 3 is
    // neither 2 nor 4; session 4 passes 3 and asks again.
    if (opens < remind || (opens != 2 && opens != 4)) return false;
    if (!amazonStoreVersion) RateAndroid();
    IncrementReminder();
    return true;
}

// True means the level qualifies, not that a card was shown: RateAndroid may still find no review
// service.
bool RateGame::Rate(int gameLevel) {
    Log::L("RateGame: Game level: " + std::to_string(gameLevel));
    if (gameLevel != 2 && gameLevel != 4) return false;
    if (amazonStoreVersion) return true;
    RateAndroid();
    return true;
}

void RateGame::RateAndroid() {
    Log::L("RateGame: RateAndroid");
    if (!platform::StoreReview::Current()) {
        // Without a review flow nothing can be asked, and nothing counts as rated.
        engine::Debug::LogError("RateGame: no store review service installed; the player is not asked");
        return;
    }
    // The service check above must come first, because GetSDKInt throws without a service. Below
    // level 21 no flow starts, and the stored flag makes Rate() return false from then on.
    if (GetSDKInt() < 21) {
        AppRated();
        return;
    }
    StartCoroutine(InitiateInAppRatingFlow(), "InitiateInAppRatingFlow");
}

std::int32_t RateGame::GetSDKInt() {
    auto* review = platform::StoreReview::Current();
    if (!review) throw std::logic_error("RateGame: no store review service to read the platform level from");
    return review->PlatformLevel();
}

engine::Task RateGame::InitiateInAppRatingFlow() {
    if (!_reviewManager) _reviewManager = platform::StoreReview::Current();
    if (!_reviewManager) co_return;
    struct Outcome {
        bool done = false;
        bool ok = false;
        platform::ReviewInfo info;
    };
    // The callback and the coroutine share ownership, so an answer that arrives after the
    // coroutine is gone still writes into live memory.
    auto request = std::make_shared<Outcome>();
    _reviewManager->RequestReviewFlow([request](bool ok, platform::ReviewInfo info) { *request = {true, ok, info}; });
    while (!request->done) co_await engine::NextFrame{};
    // A failed request leaves the rated flag unset.
    if (!request->ok) co_return;

    // The card waits its turn behind what the game shows by itself (the offline summary, a notice).
    while (ScreenHooks::Busy()) co_await engine::WaitSeconds{ScreenHooks::TurnPoll};
    auto launch = std::make_shared<Outcome>();
    _reviewManager->LaunchReviewFlow(request->info, [launch](bool ok) { *launch = {true, ok, {}}; });
    while (!launch->done) co_await engine::NextFrame{};
    if (launch->ok) AppRated();
}

void RateGame::IncrementReminder() {
    engine::Prefs::SetInt(RemindRatingFlag, engine::Prefs::GetInt(RemindRatingFlag, remindRating) + 1);
}

void RateGame::AppRated() { engine::Prefs::SetInt(IsAppRatedFlag, 1); }

void RateGame::OpenStoreUrl() {
    const std::string page = amazonStoreVersion ? "amzn://apps/android?p=" : "market://details?id=";
    if (auto* review = platform::StoreReview::Current())
        review->OpenUrl(page + engine::Application::Identifier());
    else
        engine::Debug::LogError("RateGame: no store service installed; the store page is not opened");
}

// A refusal stores nothing; a yes is stored before the page opens, whether or not it then does.
void RateGame::OnDecisionMade(bool result) {
    if (!result) return;
    AppRated();
    OpenStoreUrl();
}

}  // namespace Tolvo
