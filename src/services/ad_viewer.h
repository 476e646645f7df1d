#pragma once
// The one door through which a panel asks for a rewarded video: it remembers who asked
// and from where, sends the request's analytics events named after the placement, has
// the mediation show the video, and calls the asker back exactly once with the outcome.
#include <functional>
#include <memory>
#include <string>

namespace Tolvo {

class AdViewer {
  public:
    static AdViewer& Instance();
    // Forgets the instance, as a new process would (tests, a restart inside one process).
    static void DestroyInstance();

    std::function<void(bool)> adViewCompleteCallback;
    std::string adSource;

    // Exactly one callback per request. While a video is on screen a new request is
    // answered false at once and the video's own request carries on, so the player who
    // watches it to the end is rewarded and its events name its own placement.
    // `reward` says what the video pays for, in the player's words, where the video can show it.
    void ShowVideoAdOrCrossPromo(std::function<void(bool)> adViewCompleteCallback, const std::string& adSource,
                                 const std::string& reward = {});
    bool ShowOnlineVideoAd();
    void ShowCrossPromoAd();
    void ThingsToDoBeforeAdOpened(bool isOnlineAd);
    void ThingsToDoAfterAdOpened(bool isOnlineAd);
    void ThingsToDoAfterAdClosed(bool success, bool isOnlineAd);
    void OnlineAdViewCompleted(bool success);
    void CrossPromoAdViewCompleted(bool success);
    void GiveRewardToCaller(bool success);

  private:
    AdViewer() = default;
    void SendEvent(const std::string& eventName) const;
    bool VideoOnScreen() const;

    bool videoShowing_ = false;
    std::string reward_;  // of the request being shown

    static inline std::unique_ptr<AdViewer> instance;
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

}  // namespace Tolvo
