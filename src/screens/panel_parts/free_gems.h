/*
 * Declares the free gems panel's parts for lookup by name. IapScoreBar appears here only as a
 * node; the parts inside it come from ScoreBarParts, which the catalogue places below that node.
 */
#pragma once
// The parts of the free gems panel (panel 154).
#include "kit/panel_parts.h"

#define DS_FREE_GEMS_PARTS(P)                             \
    P(Button, BtnCrossBack, "BtnCrossBack")               \
    P(Node, Window, "Window")                             \
    P(Button, btnCross, "Window/btnCross")                \
    P(Label, Title, "Window/Title")                       \
    P(Node, IapScoreBar, "Window/IapScoreBar")            \
    P(Image, Gem, "Window/Gem")                           \
    P(Label, txtFreeGemAmount, "Window/txtFreeGemAmount") \
    P(Button, btnGetFreeGem, "Window/btnGetFreeGem")      \
    P(Label, txtVideoNotAv, "Window/txtVideoNotAv")
DS_PANEL_PARTS(FreeGemsParts, "PanelGetFreeGemPopup", DS_FREE_GEMS_PARTS)
