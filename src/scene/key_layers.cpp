/*
 * Finds the layer that the keys act on and what Back does there. Top searches from the front:
 * first the world's roots that lie over the UI manager's node, then the canvas's panels from the
 * newest down, and at last the playfield itself. The table of closers tells which nodes on the
 * canvas are panels and which button shuts each. Install must run before the router can ask Top.
 */
#include "scene/key_layers.h"

#include <array>

#include "board/pg_board_parts.h"
#include "core/enums.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "screens/panel_parts/ad_boost.h"
#include "screens/panel_parts/alert.h"
#include "screens/panel_parts/dragon_shop.h"
#include "screens/panel_parts/free_gems.h"
#include "screens/panel_parts/hundredfold.h"
#include "screens/panel_parts/instant_cash.h"
#include "screens/panel_parts/jackpot.h"
#include "screens/panel_parts/level_up.h"
#include "screens/panel_parts/offline_earning.h"
#include "screens/panel_parts/quit.h"
#include "screens/panel_parts/reset.h"
#include "screens/panel_parts/settings.h"
#include "screens/panel_parts/statistics.h"
#include "screens/ui_manager.h"

namespace key_layers {

namespace {

// Holds a view, not a copy, so the name must outlive the table.
struct Closer {
    std::string_view panel;
    panel_parts::Button button;
};

template <class P>
constexpr Closer Of(panel_parts::Button button) {
    return {P::Template, button};
}

// Top passes over a panel that has no entry here, so Back would then act on whatever lies below
// it; a new panel needs its own line.
constexpr std::array kClosers{
    Of<OffLineEarningParts>(OffLineEarningParts::BtnCross),
    Of<AlertParts>(AlertParts::BtnCross),
    Of<LevelUpParts>(LevelUpParts::BtnCross),
    Of<DragonShopParts>(DragonShopParts::BtnCross),
    Of<AdBoostParts>(AdBoostParts::BtnCross),
    Of<PgBoardParts>(PgBoardParts::crossBtn),
    Of<JackpotParts>(JackpotParts::BtnBack),
    Of<HundredfoldParts>(HundredfoldParts::btnCross),
    Of<InstantCashParts>(InstantCashParts::btnCross),
    Of<FreeGemsParts>(FreeGemsParts::btnCross),
    Of<SettingsParts>(SettingsParts::BtnCross),
    Of<StatisticsParts>(StatisticsParts::BtnCross),
    Of<QuitParts>(QuitParts::BtnCross),
    Of<ResetParts>(ResetParts::BtnCross),
};

// The action may run later than the search, so it keeps a weak reference to the node and looks the
// button up again; if either is gone, the press does nothing. A null button gives an empty
// function.
std::function<void()> Presses(engine::Button* button) {
    if (!button) return {};
    return [node = engine::Weak<engine::Node>(&button->GetNode())] {
        if (engine::Node* n = node.Get())
            if (auto* b = n->GetComponent<engine::Button>()) b->Click();
    };
}

// An overlay's own close button, when it has one now.
engine::Button* OverlayClose(const engine::Node& overlay) {
    const engine::Node* close = overlay.Child("Close");
    return close && close->ActiveInHierarchy() ? close->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run.
const panel_parts::Button* CloseButtonOf(std::string_view panel) {
    for (const Closer& closer : kClosers)
        if (closer.panel == panel) return &closer.button;
    return nullptr;
}

keys::Layer Top(engine::World& world) {
    UIManager* ui = UIManager::SharedManager();
    const auto& roots = world.Root().Children();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        engine::Node& top = **it;
        // Roots before this one lie under the scene and are no overlays. With no UI manager, the
        // search covers all the roots.
        if (ui && &top == &ui->GetNode()) break;
        if (panel_parts::CoversTheScreen(top)) return {&top, Presses(OverlayClose(top)), true};
    }
    if (!ui) return {};
    if (ui->UiCanvas) {
        const auto& panels = ui->UiCanvas->Children();
        for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
            engine::Node& panel = **it;
            const panel_parts::Button* close = CloseButtonOf(panel.Name());
            // A closed panel may still be on the canvas; the search goes on to the one beneath it.
            if (!close || !panel_parts::Showing(panel)) continue;
            // A close button hidden meanwhile (a reward on its way) makes Back do nothing.
            return {&panel, Presses(close->In(panel)), false};
        }
    }
    // Fetches the manager anew at the press, since the one found now may be gone by then.
    const auto offerToQuit = [] {
        if (auto* manager = UIManager::SharedManager()) manager->LoadStorePanel(PanelNo(Panel::PanelQuit));
    };
    return {&ui->GetNode(), offerToQuit, false};
}

void Install() { keys::Router::Install(Top); }

}  // namespace key_layers
