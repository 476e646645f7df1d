#pragma once
// The playfield's node tree, built in code: what an editor's scene file would hold. The
// reference layout is 1080 x 1920 with y growing upwards. The node paths are listed in
// docs/automation.md and change only on purpose.
#include "engine/world.h"

class BoostManager;
class IdleGameElevatorManager;
class PanelStart;
class PanelTemplateRegistry;
class ScrollViewManager;
class TopCellManager;
class UIManager;

namespace playfield {

inline constexpr float kWidth = 1080;
inline constexpr float kHeight = 1920;

struct Options {
    bool loadingPanel = true;  // the loader starts the outside services
};

// What other code attaches to or drives.
struct Playfield {
    engine::Node* root = nullptr;  // "Playfield"
    engine::Node* resourceBar = nullptr;
    engine::Node* uiCanvas = nullptr;
    engine::Node* templates = nullptr;  // inactive: floors, creature, coins, bursts, panels
    UIManager* ui = nullptr;
    ScrollViewManager* floors = nullptr;
    TopCellManager* topCell = nullptr;
    IdleGameElevatorManager* elevator = nullptr;
    PanelStart* menu = nullptr;
    BoostManager* boost = nullptr;
};

// Builds the whole tree into the world; its objects wake at once and start on the next
// frame, the screen manager first. Every registered panel gets its template.
Playfield Build(engine::World& world, const PanelTemplateRegistry& panels, Options options = {});

// The panels of the screen manager itself: offline earnings (3), the alert (8) and the quit
// confirmation (162).
void RegisterScreenPanels(PanelTemplateRegistry& panels);

}  // namespace playfield
