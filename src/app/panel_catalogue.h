#pragma once
// Every panel the game can open, by number: the one place that gathers them.
#include "screens/panel_template_registry.h"

const PanelTemplateRegistry& AllPanelTemplates();
