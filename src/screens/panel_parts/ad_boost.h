/*
 * Declares the ad boost panel's parts as one list of kind, name and path, which DS_PANEL_PARTS
 * turns into AdBoostParts together with the template's name. Code that looks a part up uses the
 * declared name, so the path is written only here.
 */
#pragma once
// The parts of the ad boost panel (panel 4).
#include "kit/panel_parts.h"

// Paths start at the panel's root. The front bar is a child of the back one, so its path runs
// through both.
#define DS_AD_BOOST_PARTS(P)                                              \
    P(Button, BtnCrossBack, "BtnCrossBack")                               \
    P(Node, Window, "Window")                                             \
    P(Button, BtnCross, "Window/BtnCross")                                \
    P(Label, Title, "Window/Title")                                       \
    P(Label, Caption, "Window/Caption")                                   \
    P(Image, ProgressBarBack, "Window/ProgressBarBack")                   \
    P(Image, ProgressBarFront, "Window/ProgressBarBack/ProgressBarFront") \
    P(Label, LblTimer, "Window/LblTimer")                                 \
    P(Button, BtnBoostNow, "Window/BtnBoostNow")
DS_PANEL_PARTS(AdBoostParts, "PanelAdBoost", DS_AD_BOOST_PARTS)
