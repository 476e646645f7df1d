/*
 * Ties typed members to the node paths of the statistics panel, which panel_statistics.cpp uses to
 * fill in the figures and wire the close buttons.
 */
#pragma once
// The parts of the statistics panel (panel 161): a row per figure, its value in `Value`.
#include "kit/panel_parts.h"

// The value labels share one node name, so the row in the path tells them apart: CashEarnedValue
// is Window/CashEarned/Value. A new figure needs its parts here and a Show call in
// PanelStatistics::Start to fill them.
#define DS_STATISTICS_PARTS(P)                                   \
    P(Button, BtnCrossBack, "BtnCrossBack")                      \
    P(Node, Window, "Window")                                    \
    P(Button, BtnCross, "Window/BtnCross")                       \
    P(Label, Title, "Window/Title")                              \
    P(Node, TimePlayed, "Window/TimePlayed")                     \
    P(Label, TimePlayedValue, "Window/TimePlayed/Value")         \
    P(Node, CashEarned, "Window/CashEarned")                     \
    P(Label, CashEarnedValue, "Window/CashEarned/Value")         \
    P(Node, VideosWatched, "Window/VideosWatched")               \
    P(Label, VideosWatchedValue, "Window/VideosWatched/Value")   \
    P(Node, FloorsUnlocked, "Window/FloorsUnlocked")             \
    P(Label, FloorsUnlockedValue, "Window/FloorsUnlocked/Value") \
    P(Node, CreaturesOwned, "Window/CreaturesOwned")             \
    P(Label, CreaturesOwnedValue, "Window/CreaturesOwned/Value") \
    P(Node, FirstStart, "Window/FirstStart")                     \
    P(Label, FirstStartValue, "Window/FirstStart/Value")
DS_PANEL_PARTS(StatisticsParts, "PanelStatistics", DS_STATISTICS_PARTS)
