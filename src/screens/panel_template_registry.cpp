/*
 * Stores each builder under its number without running it.
 */
#include "screens/panel_template_registry.h"

void PanelTemplateRegistry::Register(int panelId, std::string name, Builder build) {
    entries_[panelId] = Entry{std::move(name), std::move(build)};
}
