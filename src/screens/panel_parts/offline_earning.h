/*
 * Declares the offline earnings panel's parts. PanelOffLineEarning::Awake looks up the buttons and
 * the labels other than Title, whose text that class leaves as the template has it.
 */
#pragma once
// The parts of the offline earnings panel (panel 1).
#include "kit/panel_parts.h"

#define DS_OFFLINE_EARNING_PARTS(P)                 \
    P(Node, Window, "Window")                       \
    P(Button, BtnCross, "Window/BtnCross")          \
    P(Label, Title, "Window/Title")                 \
    P(Label, LblTime, "Window/LblTime")             \
    P(Label, LblCoinAmount, "Window/LblCoinAmount") \
    P(Label, LblNote, "Window/LblNote")             \
    P(Label, LblCap, "Window/LblCap")               \
    P(Button, Btn2X, "Window/Btn2X")                \
    P(Button, BtnCollect, "Window/BtnCollect")
DS_PANEL_PARTS(OffLineEarningParts, "PanelOffLineEarning", DS_OFFLINE_EARNING_PARTS)
