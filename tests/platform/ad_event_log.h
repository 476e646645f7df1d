/*
 * Turns the callbacks of an ad network into text lines in one list, in the order they arrive, so a
 * test can compare a whole event sequence at once. The constructor subscribes to everything, so
 * events emitted before it are not recorded. Tests clear the list to leave out the steps they
 * don't check.
 */
#pragma once
// Records every event an ad network emits as a line such as "rewarded hidden unit".
#include <string>
#include <vector>

#include "platform/ad_network.h"

namespace adtest {

class AdEventLog {
  public:
    // The callbacks keep a pointer to this object and are never unsubscribed, so it must stay in
    // place for as long as the network can emit.
    explicit AdEventLog(platform::AdNetwork& network) {
        network.SdkInitialized().Subscribe([this] { lines.push_back("initialized"); });
        Watch(network.Events(platform::AdKind::Rewarded), "rewarded");
        Watch(network.Events(platform::AdKind::Interstitial), "interstitial");
    }

    std::vector<std::string> lines;

  private:
    void Watch(platform::AdKindEvents& events, const std::string& kind) {
        // The kind is captured by copy because the caller's string is a temporary that is gone
        // before the first event.
        auto unit = [this, kind](const char* what) {
            return [this, kind, what](const std::string& id) { lines.push_back(kind + " " + what + " " + id); };
        };
        auto coded = [this, kind](const char* what) {
            return [this, kind, what](const std::string& id, int code) {
                lines.push_back(kind + " " + what + " " + id + " " + std::to_string(code));
            };
        };
        events.loaded.Subscribe(unit("loaded"));
        events.loadFailed.Subscribe(coded("loadFailed"));
        events.displayFailed.Subscribe(coded("displayFailed"));
        events.displayed.Subscribe(unit("displayed"));
        events.clicked.Subscribe(unit("clicked"));
        events.hidden.Subscribe(unit("hidden"));
        events.receivedReward.Subscribe([this, kind](const std::string& id, const platform::AdReward&) {
            lines.push_back(kind + " reward " + id);
        });
    }
};

}  // namespace adtest
