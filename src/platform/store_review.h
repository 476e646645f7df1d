#pragma once
// The store's in-app review flow, the device's platform level and store addresses.
#include <functional>
#include <string>
#include <vector>

#include "engine/lifetime.h"
#include "platform/installed.h"

namespace platform {

// What a successful request hands to the launch.
struct ReviewInfo {
    int id = 0;
};

class StoreReview : public Installed<StoreReview> {
  public:
    using RequestDone = std::function<void(bool ok, ReviewInfo info)>;
    using LaunchDone = std::function<void(bool ok)>;

    virtual ~StoreReview() = default;
    virtual void RequestReviewFlow(RequestDone done) = 0;
    virtual void LaunchReviewFlow(ReviewInfo info, LaunchDone done) = 0;
    virtual int PlatformLevel() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

// The desktop game's review flow: a small overlay "ReviewOverlay" under the world root
// whose button "ReviewOverlay/Close" ends the flow. Headless there is no overlay: the
// flow ends at once, completed or failed as the settings say. Store addresses are logged,
// never opened.
class LocalStoreReview final : public StoreReview {
  public:
    LocalStoreReview(bool headless, bool headlessCompletes, int platformLevel);
    ~LocalStoreReview() override;

    void RequestReviewFlow(RequestDone done) override;
    void LaunchReviewFlow(ReviewInfo info, LaunchDone done) override;
    int PlatformLevel() const override { return platformLevel_; }
    void OpenUrl(const std::string& url) override;

  private:
    bool headless_;
    bool completes_;
    int platformLevel_;
    int nextId_ = 1;
    engine::Lifetime lifetime_;
};

// Answers at once with the scripted outcomes and remembers what it was asked.
class FakeStoreReview final : public StoreReview {
  public:
    bool requestOk = true;
    bool launchOk = true;
    int platformLevel = 33;
    int requests = 0;
    int launches = 0;
    std::vector<std::string> openedUrls;

    void RequestReviewFlow(RequestDone done) override;
    void LaunchReviewFlow(ReviewInfo info, LaunchDone done) override;
    int PlatformLevel() const override { return platformLevel; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
};

}  // namespace platform
