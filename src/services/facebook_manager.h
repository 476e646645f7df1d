#pragma once
// A second analytics facade the game calls at ad moments; this build sends nothing
// through it.
#include <map>
#include <memory>
#include <string>

namespace Tolvo {

class FacebookManager {
  public:
    static FacebookManager& GetInstance();

    void Init() {}
    void InitCallback() {}
    void logEvent(const std::string&, float, const std::map<std::string, std::string>&) {}
    void LogStartLevelEvent(int) {}
    void LogFailedLevelEvent(int) {}
    void LogCompleteLevelEvent(int) {}
    void LogCompleteBonusLevelEvent(int) {}
    void ProductPurchaseEvent(const std::string&) {}
    void InterstitialAdShownEvent() {}
    void RewardedAdCompleteEvent() {}

  private:
    FacebookManager() = default;
};

}  // namespace Tolvo
