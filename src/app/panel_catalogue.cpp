/*
 * Gathers the panel templates of four groups into one registry on the first call and hands later
 * callers the same constant object.
 */
#include "app/panel_catalogue.h"

#include "scene/playfield.h"
#include "scene/templates/panel_templates.h"
#include "scene/templates/player_panels.h"
#include "scene/templates/side_activity_panels.h"

const PanelTemplateRegistry& AllPanelTemplates() {
    // Initialised once, even if several threads make the first call together.
    static const PanelTemplateRegistry registry = [] {
        PanelTemplateRegistry r;
        playfield::RegisterScreenPanels(r);
        panel_templates::RegisterPanels(r);
        RegisterSideActivityPanels(r);
        player_panels::RegisterPanels(r);
        return r;
    }();
    return registry;
}
