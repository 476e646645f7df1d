/*
 * Lists the parts by kind, identifier and path, and passes each list to DS_PANEL_PARTS to form the
 * groups that the board's code uses for its lookups.
 */
#pragma once
// The parts of the key-and-chest board (panel 6), of its chests and of its key places.
#include "kit/panel_parts.h"

// A nested part carries its full path, so renaming or moving KeyAdWatchHolder means changing each
// path that starts with it. Chest and Keyplace are numbered parts whose names are built from an
// index, while FlyingKey is a name given to a node that the board creates during play.
#define DS_PG_BOARD_PARTS(P)                                 \
    P(Button, BtnCrossBack, "BtnCrossBack")                  \
    P(Label, Title, "Title")                                 \
    P(Label, TopPrizeCaption, "TopPrizeCaption")             \
    P(Label, lblReward, "lblReward")                         \
    P(Image, TopPrizeGem, "TopPrizeGem")                     \
    P(Node, Counters, "Counters")                            \
    P(Image, GemIcon, "Counters/GemIcon")                    \
    P(Label, bucksCounterText, "Counters/bucksCounterText")  \
    P(Image, imgItemsBackBg, "imgItemsBackBg")               \
    P(Button, btnItems, "btnItems")                          \
    P(Rows, Chest, "")                                       \
    P(Made, FlyingKey, "FlyingKey")                          \
    P(Node, KeyAdWatchHolder, "KeyAdWatchHolder")            \
    P(Node, KeyHolder, "KeyAdWatchHolder/KeyHolder")         \
    P(Rows, Keyplace, "KeyAdWatchHolder/KeyHolder/Keyplace") \
    P(Label, tapToOpen, "KeyAdWatchHolder/tapToOpen")        \
    P(Button, adWatchBtn, "KeyAdWatchHolder/adWatchBtn")     \
    P(Button, unlockDragonBtn, "unlockDragonBtn")            \
    P(Button, crossBtn, "crossBtn")                          \
    P(Image, imgKeys, "imgKeys")
// These lookups start at the panel's root. The two groups below start at one chest slot and at one
// key place, so their paths are relative to those nodes.
DS_PANEL_PARTS(PgBoardParts, "PanelPgBoard", DS_PG_BOARD_PARTS)

#define DS_PG_BOARD_CHEST_PARTS(P)       \
    P(Image, SlotPicture, "SlotPicture") \
    P(Image, imgLocked, "imgLocked")     \
    P(Image, imgUnLocked, "imgUnLocked") \
    P(Image, coinImage, "coinImage")     \
    P(Image, buckImage, "buckImage")     \
    P(Label, lblAMount, "lblAMount")     \
    P(Image, imgAdIcon, "imgAdIcon")     \
    P(Made, StarBurst, "StarBurst")
DS_PANEL_PARTS(PgBoardChestParts, "", DS_PG_BOARD_CHEST_PARTS)

#define DS_PG_BOARD_KEY_PARTS(P) P(Image, key, "key")
DS_PANEL_PARTS(PgBoardKeyParts, "", DS_PG_BOARD_KEY_PARTS)
