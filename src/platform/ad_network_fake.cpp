/*
 * Records what the game asks of the network and passes each load and show on to
 * SimulatedAdNetwork, which calls Present back once a show is allowed. The scripted answer is read
 * in Present, so it must be set before the show.
 */
#include "platform/ad_network_fake.h"

namespace platform {

bool FakeAdNetwork::Script(std::string_view word) {
    if (word == "finish")
        AnswerShows(ShowAnswer::Finish);
    else if (word == "skip")
        AnswerShows(ShowAnswer::Skip);
    else if (word == "fail")
        AnswerShows(ShowAnswer::Fail);
    else if (word == "nofill" || word == "fill")
        SetNoFill(word == "nofill");
    else
        return false;
    return true;
}

void FakeAdNetwork::Initialize(const std::string& sdkKey) {
    sdkKey_ = sdkKey;
    SimulatedAdNetwork::Initialize(sdkKey);
}

void FakeAdNetwork::LoadAd(AdKind kind, const std::string& adUnitId) {
    ++loads_[Index(kind)];
    lastUnit_[Index(kind)] = adUnitId;
    SimulatedAdNetwork::LoadAd(kind, adUnitId);
}

void FakeAdNetwork::ShowAd(AdKind kind, const std::string& adUnitId) {
    // Counted before the base class can refuse the show, so refused requests count too.
    ++shows_[Index(kind)];
    SimulatedAdNetwork::ShowAd(kind, adUnitId);
}

void FakeAdNetwork::Present(AdKind kind, const std::string& adUnitId) {
    if (showAnswer_ == ShowAnswer::Fail) {
        FailDisplay(kind, adUnitId, kDisplayError);
        return;
    }
    Display(kind, adUnitId);
    // An interstitial is displayed and dismissed under Finish as under Skip.
    if (showAnswer_ == ShowAnswer::Finish && kind == AdKind::Rewarded) GrantReward(adUnitId);
    Dismiss(kind, adUnitId);
}

}  // namespace platform
