/*
 * Declares the alert panel's parts as kind, name and path, and has DS_PANEL_PARTS make AlertParts
 * from them.
 */
#pragma once
// The parts of the alert panel.
#include "kit/panel_parts.h"

#define DS_ALERT_PARTS(P)                   \
    P(Button, BtnCrossBack, "BtnCrossBack") \
    P(Node, Window, "Window")               \
    P(Button, BtnCross, "Window/BtnCross")  \
    P(Label, LblText, "Window/LblText")     \
    P(Button, BtnOk, "Window/BtnOk")
DS_PANEL_PARTS(AlertParts, "PanelAlert", DS_ALERT_PARTS)
