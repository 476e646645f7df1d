/*
 * Creates and drops the single hub, holds back actions until the player record is loaded, and
 * derives the tutorial step, domain type and creature rank from preferences. The tutorial step is
 * cached in tutorialIndex, which is read again after each write through SetTutorialIndex.
 */
#include "core/app_delegate.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/app_delegate_loading.h"
#include "core/constants.h"
#include "engine/application.h"
#include "engine/prefs.h"
#include "engine/singletons.h"

namespace {

// A function-local static is built on first use, so callers do not depend on the initialisation
// order of source files.
std::unique_ptr<AppDelegate>& SharedInstance() {
    static std::unique_ptr<AppDelegate> sharedInstance;
    return sharedInstance;
}

}  // namespace

AppDelegate& AppDelegate::sharedManager() {
    auto& instance = SharedInstance();
    if (!instance) {
        instance = Create();
        engine::Singletons::Register("AppDelegate", DestroySharedManager);
    }
    return *instance;
}

void AppDelegate::DestroySharedManager() {
    SharedInstance().reset();
    // The loading state lives outside the hub and has to be reset too, or a fresh hub would count
    // as loaded. Actions still waiting are dropped with it.
    AppDelegateLoading::State() = AppDelegateLoading{};
}

std::unique_ptr<AppDelegate> AppDelegate::Create() {
    std::unique_ptr<AppDelegate> hub(new AppDelegate());
    hub->Init();
    return hub;
}

bool AppDelegate::Init() {
    GetTutorialIndex();
    return true;
}

bool AppDelegate::IsUserInfoLoaded() { return AppDelegateLoading::State().loaded; }

void AppDelegate::WhenUserInfoLoaded(std::function<void()> action) {
    if (AppDelegateLoading::State().loaded) {
        action();
        return;
    }
    AppDelegateLoading::State().waiting.push_back(std::move(action));
}

void AppDelegate::GetTutorialIndex() { tutorialIndex = engine::Prefs::GetInt("tutorialIndex", 1); }

void AppDelegate::SetTutorialIndex(int index) {
    engine::Prefs::SetInt("tutorialIndex", index);
    GetTutorialIndex();
}

void AppDelegate::UpdateTutorialIndex() { SetTutorialIndex(tutorialIndex + 1); }

DomainType AppDelegate::GetDomainType() {
    const int id = engine::Prefs::GetInt(Constants::domainId, 0);
    return id == 2 || id == 4 ? DomainType::B : DomainType::A;
}

bool AppDelegate::IsChineseVersion() {
    // A stored answer wins; the application identifier is examined only when none exists yet, and
    // the result is then kept.
    if (engine::Prefs::HasKey(Constants::chineseVersion)) {
        isChineseVersion = engine::Prefs::GetInt(Constants::chineseVersion) != 0;
    } else {
        isChineseVersion = engine::Application::Identifier().find("cn") != std::string::npos;
        engine::Prefs::SetInt(Constants::chineseVersion, isChineseVersion ? 1 : 0);
    }
    return isChineseVersion;
}

int AppDelegate::GetUserXp() {
    const int a = engine::Prefs::GetInt(Constants::levelUnderWater, 0);
    const int b = engine::Prefs::GetInt(Constants::GetMapIndexKey(a - 1), 0);
    // Wide arithmetic: the keys are plain preferences and may hold anything.
    const std::int64_t rank = std::max<std::int64_t>(0, 10 * (static_cast<std::int64_t>(a) - 1) + b) + 1;
    // With a = 3 and b = 4 the rank is 10 * 2 + 4 + 1 = 25. With both at 0 the sum of -10 is
    // raised to 0, giving 1, the lowest rank.
    return static_cast<int>(std::min<std::int64_t>(rank, std::numeric_limits<int>::max()));
}
