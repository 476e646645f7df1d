#pragma once
// The game's door to the analytics and remote-configuration service: counts game starts,
// sends the app-open and daily retention events, carries every other event, and
// registers, fetches and activates the remote values TagManager reads.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/analytics.h"
#include "platform/remote_config.h"

namespace Tolvo {

class FirebaseManager {
  public:
    static FirebaseManager& GetInstance();
    static FirebaseManager* Instance() { return instance_.get(); }
    // Forgets the instance, as a new process would (tests, a restart inside one process).
    static void DestroyInstance();

    // Counts the start and asks the service to start; the answer arrives later.
    void Init();

    void LogAnalyticsEvent(const std::string& eventName);
    void LogAnalyticsEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);
    void Analytics_LevelFinished(const std::string& levelCounter);
    void Analytics_LevelFailed(const std::string& levelCounter);
    void Analytics_Login();
    void Analytics_ConversionValueUpdated(std::int32_t conversionValue);

    // Remote configuration.
    void InitializeRemoteConfigData();
    void FetchDataAsync();
    void FetchComplete(platform::FetchStatus task);
    void RemoteConfigFetchComplete();
    // True the first time this run meets `fault`, so a bad remote value is named once.
    bool FirstReportOf(const std::string& fault) { return reportedFaults_.insert(fault).second; }

    platform::DependencyStatus dependencyStatus = platform::DependencyStatus::UnavailableOther;
    bool firebaseInitialized = false;
    std::function<void()> FetchCompleteCallback;

  private:
    FirebaseManager() = default;
    void InitializeFirebase();
    void SetGameRetentionData();
    void SendLevelEnd(const std::string& levelCounter, const char* success, const char* prefix);
    void Send(const std::string& name, nlohmann::json parameters = nlohmann::json::object());

    std::set<std::string> reportedFaults_;

    // Answers that arrive after DestroyInstance find the token expired.
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
    static std::unique_ptr<FirebaseManager> instance_;
};

}  // namespace Tolvo
