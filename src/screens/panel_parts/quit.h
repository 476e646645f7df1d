#pragma once
// The parts of the quit confirmation, opened by the Back key with no panel open.
#include "kit/panel_parts.h"

#define DS_QUIT_PARTS(P)                    \
    P(Button, BtnCrossBack, "BtnCrossBack") \
    P(Node, Window, "Window")               \
    P(Button, BtnCross, "Window/BtnCross")  \
    P(Label, Title, "Window/Title")         \
    P(Button, BtnQuit, "Window/BtnQuit")    \
    P(Button, BtnStay, "Window/BtnStay")
DS_PANEL_PARTS(QuitParts, "PanelQuit", DS_QUIT_PARTS)
