#pragma once
// The parts of the worker-house panel (panel 2) and of its property rows.
#include "kit/panel_parts.h"

#define DS_LEVEL_UP_PARTS(P)                                    \
    P(Button, BtnCrossBack, "BtnCrossBack")                     \
    P(Node, Window, "Window")                                   \
    P(Button, BtnCross, "Window/BtnCross")                      \
    P(Label, LblPanelName, "Window/LblPanelName")               \
    P(Button, BtnLeft, "Window/BtnLeft")                        \
    P(Button, BtnRight, "Window/BtnRight")                      \
    P(Node, Properties, "Window/Properties")                    \
    P(Rows, Row, "Window/Properties/Row")                       \
    P(Button, BtnUpdate, "Window/BtnUpdate")                    \
    P(Label, LblUpdatePrice, "Window/BtnUpdate/LblUpdatePrice") \
    P(Node, RowTemplate, "RowTemplate")
DS_PANEL_PARTS(LevelUpParts, "PanelLevelUp", DS_LEVEL_UP_PARTS)

#define DS_LEVEL_UP_ROW_PARTS(P)             \
    P(Image, ImgWorker, "ImgWorker")         \
    P(Label, LblWorker, "LblWorker")         \
    P(Label, LblCoinPerSec, "LblCoinPerSec") \
    P(Label, LblPlusT, "LblPlusT")
DS_PANEL_PARTS(LevelUpRowParts, "", DS_LEVEL_UP_ROW_PARTS)
