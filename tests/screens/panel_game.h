#pragma once
// The playfield with the upgrade panel, the creature shop and the resource bar, plus
// empty stand-ins for the side panels that other screens bring, so that opening them
// can be seen.
#include <string>

#include "../chain/chain_game.h"
#include "engine/node.h"
#include "model/resources_data.h"
#include "scene/templates/panel_templates.h"
#include "screens/panel_home_resources.h"

namespace panelstest {

class PanelGame : public chaintest::ChainGame {
  protected:
    static constexpr Panel kSidePanels[] = {Panel::PanelAdBoost, Panel::PanelPgBoard,     Panel::PanelJackpot,
                                            Panel::Panel100x,    Panel::PanelInstantCash, Panel::PanelGetFreeGemPopup};

    PanelGame() {
        panel_templates::RegisterPanels(panels);
        for (Panel id : kSidePanels)
            panels.Register(PanelNo(id), "Side" + std::to_string(PanelNo(id)), [](engine::Node&) {});
    }

    // Starts the game with the resource bar on its node, and runs its first frame.
    void Open() {
        Launch();
        bar = scene.resourceBar->GetComponent<PanelHomeResources>();
        if (!bar) bar = &scene.resourceBar->AddComponent<PanelHomeResources>();
        world->Tick(0.0);
    }

    engine::Node* OpenPanel(Panel id) { return scene.ui->Slot(PanelNo(id)); }
    int Gems() { return ResourcesData::sharedManager().AmountOfResources(3); }
    void SetGems(int amount) { ResourcesData::sharedManager().AddResource(3, amount - Gems(), true); }
    std::string Text(const std::string& path) {
        engine::Node* node = world->Find(path);
        auto* label = node ? node->GetComponent<engine::Label>() : nullptr;
        return label ? label->text : "<no label at " + path + ">";
    }
    // Floors 0 .. count-1 unlocked by cash, each given a creature when `dragons`. Only the
    // first floor can be unlocked during the tutorial, so more floors end it.
    void UnlockFloors(std::size_t count, bool dragons) {
        if (count > 1) EndTutorial();
        SetCash("100000000");
        for (std::size_t i = 0; i < count; ++i) {
            ASSERT_TRUE(Click(FloorPath(i, "UnlockButtons/BtnUnlock"))) << "floor " << i;
            if (dragons) GiveDragon(i, i % 2 ? 2810 : 2808);
        }
    }

    PanelHomeResources* bar = nullptr;
};

}  // namespace panelstest
