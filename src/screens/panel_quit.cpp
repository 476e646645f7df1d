/*
 * Wires the quit question: BtnQuit ends the world through Quit, the three other buttons close the
 * panel.
 */
#include "screens/panel_quit.h"

#include "engine/world.h"
#include "kit/panel_parts.h"
#include "screens/panel_parts/quit.h"

void PanelQuit::Start() {
    using P = QuitParts;
    panel_parts::WireClose(*this, {P::BtnCross, P::BtnCrossBack, P::BtnStay});
    panel_parts::Wire(GetNode(), P::BtnQuit, [this] {
        if (auto* world = GetWorld()) world->Quit();
    });
}
