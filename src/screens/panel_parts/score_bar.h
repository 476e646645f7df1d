#pragma once
// The parts of the gems bar that instant cash and free gems show.
#include "kit/panel_parts.h"

#define DS_SCORE_BAR_PARTS(P)    \
    P(Image, GemIcon, "GemIcon") \
    P(Label, textBucks, "textBucks")
DS_PANEL_PARTS(ScoreBarParts, "", DS_SCORE_BAR_PARTS)
