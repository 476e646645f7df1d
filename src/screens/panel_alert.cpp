/*
 * Closes the alert with the cross sound from any of its three buttons, which share a single
 * callback.
 */
#include "screens/panel_alert.h"

#include "kit/panel_parts.h"
#include "kit/sound_manager.h"

void PanelAlert::Start() {
    for (const char* name : {"BtnCross", "BtnOk", "BtnCrossBack"})
        panel_parts::Wire(GetNode(), name, [this] { BtnCrossCallBack(); });
}

void PanelAlert::BtnCrossCallBack() {
    SoundManager::Play(&SoundManager::crossButton);
    panel_parts::Close(*this);
}
