#include "app/panel_catalogue.h"

#include "scene/playfield.h"
#include "screens/templates/panel_templates.h"
#include "screens/templates/side_activity_panels.h"

const PanelTemplateRegistry& AllPanelTemplates() {
    static const PanelTemplateRegistry registry = [] {
        PanelTemplateRegistry r;
        playfield::RegisterScreenPanels(r);
        panel_templates::RegisterPanels(r);
        RegisterSideActivityPanels(r);
        return r;
    }();
    return registry;
}
