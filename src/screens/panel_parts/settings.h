#pragma once
// The parts of the settings panel (panel 160).
#include "kit/panel_parts.h"

#define DS_SETTINGS_PARTS(P)                                   \
    P(Button, BtnCrossBack, "BtnCrossBack")                    \
    P(Node, Window, "Window")                                  \
    P(Button, BtnCross, "Window/BtnCross")                     \
    P(Label, Title, "Window/Title")                            \
    P(Node, Sound, "Window/Sound")                             \
    P(Button, BtnSound, "Window/Sound/BtnSound")               \
    P(Node, Numbers, "Window/Numbers")                         \
    P(Button, BtnSuffixes, "Window/Numbers/BtnSuffixes")       \
    P(Button, BtnScientific, "Window/Numbers/BtnScientific")   \
    P(Button, BtnEngineering, "Window/Numbers/BtnEngineering") \
    P(Node, Motion, "Window/Motion")                           \
    P(Button, BtnMotion, "Window/Motion/BtnMotion")            \
    P(Node, TextSize, "Window/TextSize")                       \
    P(Button, BtnText100, "Window/TextSize/BtnText100")        \
    P(Button, BtnText125, "Window/TextSize/BtnText125")        \
    P(Button, BtnText150, "Window/TextSize/BtnText150")        \
    P(Node, Save, "Window/Save")                               \
    P(Label, LblSaveFile, "Window/Save/LblSaveFile")           \
    P(Button, BtnExport, "Window/Save/BtnExport")              \
    P(Button, BtnImport, "Window/Save/BtnImport")              \
    P(Label, LblSaveStatus, "Window/Save/LblSaveStatus")       \
    P(Button, BtnStatistics, "Window/BtnStatistics")
DS_PANEL_PARTS(SettingsParts, "PanelSettings", DS_SETTINGS_PARTS)
