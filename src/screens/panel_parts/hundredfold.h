/*
 * Declares the parts of the hundredfold panel, whose whole content hangs below objHolder, so each
 * path begins there.
 */
#pragma once
// The parts of the hundredfold reward (panel 9).
#include "kit/panel_parts.h"

// The parts for before and after the video sit under objUNWatched and objWatched. btnCollect is a
// sibling of both, so switching either of them off does not hide it.
#define DS_HUNDREDFOLD_PARTS(P)                                   \
    P(Node, objHolder, "objHolder")                               \
    P(Node, Window, "objHolder/Window")                           \
    P(Button, btnCross, "objHolder/Window/btnCross")              \
    P(Label, Title, "objHolder/Window/Title")                     \
    P(Node, objUNWatched, "objHolder/Window/objUNWatched")        \
    P(Label, Caption, "objHolder/Window/objUNWatched/Caption")    \
    P(Button, btnWatch, "objHolder/Window/objUNWatched/btnWatch") \
    P(Node, objWatched, "objHolder/Window/objWatched")            \
    P(Label, txtValue, "objHolder/Window/objWatched/txtValue")    \
    P(Label, txtTimer, "objHolder/Window/objWatched/txtTimer")    \
    P(Button, btnCollect, "objHolder/Window/btnCollect")
DS_PANEL_PARTS(HundredfoldParts, "Panel100X", DS_HUNDREDFOLD_PARTS)
