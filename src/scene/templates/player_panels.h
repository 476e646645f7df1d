#pragma once
// The templates of the player's own pages: the settings (160) and the statistics (161).
class PanelTemplateRegistry;

namespace player_panels {

void RegisterPanels(PanelTemplateRegistry& panels);

}  // namespace player_panels
