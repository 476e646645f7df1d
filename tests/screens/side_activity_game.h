#pragma once
// The playfield with the side activities' panels, the resource bar, rewarded videos and
// interstitials from the scriptable ad network, and analytics that record events.
#include <string>

#include "model/idle_item_data.h"
#include "panel_game.h"
#include "platform/settings.h"
#include "scene/templates/side_activity_panels.h"
#include "services/firebase_manager.h"
#include "services/mobile_ads_manager.h"
#include "store/idle_item_level_up.h"

namespace sidetest {

using Answer = platform::FakeAdNetwork::ShowAnswer;

class SideActivityGame : public panelstest::PanelGame {
  protected:
    SideActivityGame() { RegisterSideActivityPanels(panels); }

    // The game started with its videos, interstitials and analytics.
    void OpenWithAds() {
        Open();
        StartAds();
    }
    void StartAds() {
        StartVideoAds();
        platform::Settings settings = platform::Settings::Current();
        settings.interstitialAdUnitId = "2222222222222222";
        platform::Settings::Use(settings);
        Tolvo::MobileAdsManager::DestroyInstance();
        Tolvo::MobileAdsManager::GetInstance().Init();
        Tolvo::FirebaseManager::GetInstance().Init();
        ads->analytics.Deliver();
        ads->analytics.Deliver();
        Advance(0.2);
    }
    platform::FakeAdNetwork& Network() { return *ads->network; }
    int Shows(platform::AdKind kind) { return Network().ShowRequests(kind); }

    // The first floor working with a creature, at `rate` cash per second unboosted.
    void SetIncome(int rate) {
        UnlockFloors(1, true);
        CartBoundIncome(rate);
        bar->UpdateResourceBar();
        SetCash("0");
    }

    // Opens a panel as its resource-bar button would, and runs the frame that starts it.
    std::string OpenSide(Panel id) {
        scene.ui->LoadStorePanel(PanelNo(id));
        world->Tick(0.0);
        engine::Node* panel = OpenPanel(id);
        return panel ? panel->Path() : "<panel " + std::to_string(PanelNo(id)) + " not open>";
    }
    template <class T>
    T* Part(const std::string& path) {
        engine::Node* node = world->Find(path);
        return node ? node->GetComponent<T>() : nullptr;
    }
};

}  // namespace sidetest
