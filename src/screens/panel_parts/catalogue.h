#pragma once
// Every panel's declared parts in one list, for the tools and tests that read them all.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/panel_parts.h"

struct PanelPartGroup {
    std::string_view panel;  // the panel's template name
    std::string at;          // where the group sits below the panel: "" the panel itself, a list's rows as "...<n>"
    std::string built;       // where the same parts sit in the template: the row template for rows
    std::span<const panel_parts::Declared> parts;
};

const std::vector<PanelPartGroup>& AllPanelParts();
