#pragma once
// The parts of the reset confirmation (panel 163): the multiplier now and after, what goes
// and what stays.
#include "kit/panel_parts.h"

#define DS_RESET_PARTS(P)                           \
    P(Button, BtnCrossBack, "BtnCrossBack")         \
    P(Node, Window, "Window")                       \
    P(Button, BtnCross, "Window/BtnCross")          \
    P(Label, Title, "Window/Title")                 \
    P(Label, LblMultiplier, "Window/LblMultiplier") \
    P(Label, LblLost, "Window/LblLost")             \
    P(Label, LblKept, "Window/LblKept")             \
    P(Button, BtnReset, "Window/BtnReset")          \
    P(Button, BtnKeep, "Window/BtnKeep")
DS_PANEL_PARTS(ResetParts, "PanelReset", DS_RESET_PARTS)
