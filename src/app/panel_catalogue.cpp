#include "app/panel_catalogue.h"

#include "scene/playfield.h"

const PanelTemplateRegistry& AllPanelTemplates() {
    static const PanelTemplateRegistry registry = [] {
        PanelTemplateRegistry r;
        playfield::RegisterScreenPanels(r);
        return r;
    }();
    return registry;
}
