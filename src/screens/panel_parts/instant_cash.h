/*
 * Declares the instant cash panel's parts and, in a second list, those of one offer. Offer paths
 * start at the row, so they hold for the template and for each copy PanelInstantCash makes.
 */
#pragma once
// The parts of the instant cash panel (panel 153) and of its offers.
#include "kit/panel_parts.h"

// RowTemplate is itself a child of container, next to the offers copied from it, so emptying the
// container would remove the template too.
#define DS_INSTANT_CASH_PARTS(P)                         \
    P(Button, BtnCrossBack, "BtnCrossBack")              \
    P(Node, Window, "Window")                            \
    P(Button, btnCross, "Window/btnCross")               \
    P(Label, Title, "Window/Title")                      \
    P(Node, IapScoreBar, "Window/IapScoreBar")           \
    P(Node, container, "Window/container")               \
    P(Node, RowTemplate, "Window/container/RowTemplate") \
    P(Rows, Offer, "Window/container/Offer")
DS_PANEL_PARTS(InstantCashParts, "PanelInstantCash", DS_INSTANT_CASH_PARTS)

#define DS_INSTANT_CASH_OFFER_PARTS(P)                   \
    P(Image, imgCoinimage, "imgCoinimage")               \
    P(Label, txtTimeVal, "txtTimeVal")                   \
    P(Label, txtRewardVal, "txtRewardVal")               \
    P(Label, txtTimer, "txtTimer")                       \
    P(Button, btnBuyBtn, "btnBuyBtn")                    \
    P(Image, imgBuyCurrency, "btnBuyBtn/imgBuyCurrency") \
    P(Label, txtCost, "btnBuyBtn/txtCost")
DS_PANEL_PARTS(InstantCashOfferParts, "", DS_INSTANT_CASH_OFFER_PARTS)
