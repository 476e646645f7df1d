#pragma once
// Asks the player for a store rating through the in-app review flow, at most on the
// second and the fourth game start, and never again once a flow has completed.
#include <cstdint>
#include <string>

#include "engine/behaviour.h"
#include "platform/store_review.h"

namespace Tolvo {

class RateGame final : public engine::Behaviour {
  public:
    // The instance, on a new node "RateGame" under the world root when there is none.
    static RateGame& Instance();

    static inline const std::string IsAppRatedFlag = "isAppRated";
    static inline const std::string RemindRatingFlag = "remindRating";
    std::int32_t remindRating = 2;
    // Which store this build is for; taken from the hub when the object wakes.
    bool amazonStoreVersion = false;

    bool RateGameIfEligible();
    bool RateGameIfEligible(int gameLevel);
    bool Rate();
    bool Rate(int gameLevel);
    void RateAndroid();
    void RateAmazon() {}
    std::int32_t GetSDKInt();
    engine::Task InitiateInAppRatingFlow();
    void IncrementReminder();
    void AppRated();
    void OpenStoreUrl();
    void OnDecisionMade(bool result);

    void Awake() override;
    void OnDestroy() override;
    ~RateGame() override { OnDestroy(); }

  private:
    static inline RateGame* instance = nullptr;
    platform::StoreReview* _reviewManager = nullptr;
};

}  // namespace Tolvo
