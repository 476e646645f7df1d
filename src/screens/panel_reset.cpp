/*
 * Fills in and wires the reset question: Start writes both multipliers once, lets three buttons
 * close the panel and passes a press of BtnReset on to SaveActions.
 */
#include "screens/panel_reset.h"

#include <cstdio>

#include "engine/node.h"
#include "engine/ui.h"
#include "kit/panel_parts.h"
#include "model/shaft_reset.h"
#include "screens/panel_parts/reset.h"
#include "screens/save_actions.h"

std::string PanelReset::MultiplierText(double now, double after) {
    char text[96];
    std::snprintf(text, sizeof text, "Income x%.2f now, x%.2f after the reset", now, after);
    return text;
}

void PanelReset::Start() {
    using P = ResetParts;
    panel_parts::WireClose(*this, {P::BtnCross, P::BtnCrossBack, P::BtnKeep});
    if (auto* label = P::LblMultiplier.In(GetNode()))
        label->text = MultiplierText(shaft_reset::Multiplier(), shaft_reset::MultiplierAfter());
    // The offer is checked at the press, not when the panel opens, so the state at that moment
    // decides.
    panel_parts::Wire(GetNode(), P::BtnReset, [] {
        // Between frames the owner ends this scene, stores the reset and builds the new one.
        if (shaft_reset::Offered()) SaveActions::RequestReset();
    });
}
