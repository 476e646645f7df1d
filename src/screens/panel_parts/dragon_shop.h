/*
 * Declares two lists, one for the shop panel and one for a single row. The panel's paths start at
 * its root and the row's at the row itself, so one row list fits both the template and each copy.
 * The row group has an empty template name because it is no panel.
 */
#pragma once
// The parts of the creature shop (panel 5) and of its rows.
#include "kit/panel_parts.h"

// CellTemplate stands beside Window, apart from the rows under Content. The Cell path is a prefix
// that a row's number completes.
#define DS_DRAGON_SHOP_PARTS(P)                   \
    P(Button, BtnCrossBack, "BtnCrossBack")       \
    P(Node, Window, "Window")                     \
    P(Button, BtnCross, "Window/BtnCross")        \
    P(Label, Title, "Window/Title")               \
    P(Node, Bucks, "Window/Bucks")                \
    P(Image, BucksGem, "Window/Bucks/ImgGem")     \
    P(Label, LblBucks, "Window/LblBucks")         \
    P(Label, LblNoFloor, "Window/LblNoFloor")     \
    P(Node, Scroller, "Window/Scroller")          \
    P(Made, Content, "Window/Scroller/Content")   \
    P(Rows, Cell, "Window/Scroller/Content/Cell") \
    P(Node, CellTemplate, "CellTemplate")
DS_PANEL_PARTS(DragonShopParts, "PanelDragon", DS_DRAGON_SHOP_PARTS)

#define DS_DRAGON_CELL_PARTS(P)            \
    P(Image, ImgDragon, "ImgDragon")       \
    P(Label, LblDagonName, "LblDagonName") \
    P(Label, LblEffect, "LblEffect")       \
    P(Button, BtnBuy, "BtnBuy")            \
    P(Image, ImgGem, "BtnBuy/ImgGem")      \
    P(Label, LblPrice, "BtnBuy/LblPrice")  \
    P(Node, ImgArrowBuy, "ImgArrowBuy")
DS_PANEL_PARTS(DragonCellParts, "", DS_DRAGON_CELL_PARTS)
