/*
 * Declares the parts of the worker-house panel and of one property row, whose paths start at the
 * row.
 */
#pragma once
// The parts of the worker-house panel (panel 2) and of its property rows.
#include "kit/panel_parts.h"

// RowTemplate must stay outside Properties: PanelLevelUp::BuildRows destroys the children of
// Properties before it copies the template.
#define DS_LEVEL_UP_PARTS(P)                      \
    P(Button, BtnCrossBack, "BtnCrossBack")       \
    P(Node, Window, "Window")                     \
    P(Button, BtnCross, "Window/BtnCross")        \
    P(Label, LblPanelName, "Window/LblPanelName") \
    P(Node, Properties, "Window/Properties")      \
    P(Rows, Row, "Window/Properties/Row")         \
    P(Node, RowTemplate, "RowTemplate")
DS_PANEL_PARTS(LevelUpParts, "PanelLevelUp", DS_LEVEL_UP_PARTS)

#define DS_LEVEL_UP_ROW_PARTS(P)             \
    P(Image, ImgWorker, "ImgWorker")         \
    P(Label, LblWorker, "LblWorker")         \
    P(Label, LblCoinPerSec, "LblCoinPerSec") \
    P(Label, LblPlusT, "LblPlusT")
DS_PANEL_PARTS(LevelUpRowParts, "", DS_LEVEL_UP_ROW_PARTS)
