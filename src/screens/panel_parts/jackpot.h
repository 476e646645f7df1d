/*
 * Declares the jackpot panel's parts. Unlike several other panels it lists no BtnCrossBack, so its
 * closers are BtnBack, BtnMissOut and the video's outcome.
 */
#pragma once
// The parts of the jackpot panel (panel 7).
#include "kit/panel_parts.h"

#define DS_JACKPOT_PARTS(P)                    \
    P(Node, Window, "Window")                  \
    P(Button, BtnBack, "Window/BtnBack")       \
    P(Label, Title, "Window/Title")            \
    P(Image, Ray, "Window/Ray")                \
    P(Image, Chest, "Window/Chest")            \
    P(Label, LblAmount, "Window/LblAmount")    \
    P(Button, BtnAdWatch, "Window/BtnAdWatch") \
    P(Button, BtnMissOut, "Window/BtnMissOut")
DS_PANEL_PARTS(JackpotParts, "PanelJackpot", DS_JACKPOT_PARTS)
