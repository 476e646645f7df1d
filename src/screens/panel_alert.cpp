/*
 * Gives three buttons of the message one shared handler, which plays the cross sound and then
 * closes the panel.
 */
#include "screens/panel_alert.h"

#include "kit/panel_parts.h"
#include "kit/sound_manager.h"
#include "screens/panel_parts/alert.h"

void PanelAlert::Start() {
    for (const panel_parts::Button& closer : {AlertParts::BtnCross, AlertParts::BtnOk, AlertParts::BtnCrossBack})
        panel_parts::Wire(GetNode(), closer, [this] { BtnCrossCallBack(); });
}

void PanelAlert::BtnCrossCallBack() {
    SoundManager::Play(&SoundManager::crossButton);
    panel_parts::Close(*this);
}
