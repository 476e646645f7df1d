/*
 * Ties the nodes of the settings panel and of one backup row to typed members, so
 * panel_settings.cpp need not spell out paths where it uses them. Each list is a macro that hands
 * kind, member and path to the macro it receives as P, and DS_PANEL_PARTS makes a type of the
 * list. SettingsParts is looked up from the panel's root, SettingsBackupParts from a single row,
 * so the row's paths start at the row.
 */
#pragma once
// The parts of the settings panel (panel 160) and of its backup rows.
#include "kit/panel_parts.h"

// A path follows the node names level by level from the root, while the member name is free:
// BtnBackupsReturn is found at Window/Backups/BtnReturn. Sound, Numbers, Motion, TextSize, Save,
// Backups and Confirm are groups that the panel switches on and off whole, so the group a part
// sits in decides on which page it shows. Each line but the last needs its closing backslash, or
// the list ends early.
#define DS_SETTINGS_PARTS(P)                                     \
    P(Button, BtnCrossBack, "BtnCrossBack")                      \
    P(Node, Window, "Window")                                    \
    P(Button, BtnCross, "Window/BtnCross")                       \
    P(Label, Title, "Window/Title")                              \
    P(Node, Sound, "Window/Sound")                               \
    P(Button, BtnSound, "Window/Sound/BtnSound")                 \
    P(Slider, SldVolume, "Window/Sound/SldVolume")               \
    P(Image, ImgVolumeFill, "Window/Sound/SldVolume/Track/Fill") \
    P(Label, LblVolume, "Window/Sound/LblVolume")                \
    P(Node, Numbers, "Window/Numbers")                           \
    P(Button, BtnSuffixes, "Window/Numbers/BtnSuffixes")         \
    P(Button, BtnScientific, "Window/Numbers/BtnScientific")     \
    P(Button, BtnEngineering, "Window/Numbers/BtnEngineering")   \
    P(Node, Motion, "Window/Motion")                             \
    P(Button, BtnMotion, "Window/Motion/BtnMotion")              \
    P(Node, TextSize, "Window/TextSize")                         \
    P(Button, BtnText100, "Window/TextSize/BtnText100")          \
    P(Button, BtnText125, "Window/TextSize/BtnText125")          \
    P(Button, BtnText150, "Window/TextSize/BtnText150")          \
    P(Node, Save, "Window/Save")                                 \
    P(Label, LblSaveFile, "Window/Save/LblSaveFile")             \
    P(Button, BtnExport, "Window/Save/BtnExport")                \
    P(Button, BtnImport, "Window/Save/BtnImport")                \
    P(Button, BtnBackups, "Window/Save/BtnHistory")              \
    P(Label, LblSaveStatus, "Window/Save/LblSaveStatus")         \
    P(Button, BtnStatistics, "Window/BtnStatistics")             \
    P(Node, Backups, "Window/Backups")                           \
    P(Label, LblBackups, "Window/Backups/LblBackups")            \
    P(Rows, Backup, "Window/Backups/Backup")                     \
    P(Button, BtnBackupsReturn, "Window/Backups/BtnReturn")      \
    P(Node, Confirm, "Window/Confirm")                           \
    P(Label, LblQuestion, "Window/Confirm/LblQuestion")          \
    P(Label, LblIncoming, "Window/Confirm/LblIncoming")          \
    P(Label, LblCurrent, "Window/Confirm/LblCurrent")            \
    P(Label, LblNoOffline, "Window/Confirm/LblNoOffline")        \
    P(Button, BtnReplace, "Window/Confirm/BtnReplace")           \
    P(Button, BtnKeep, "Window/Confirm/BtnKeep")
DS_PANEL_PARTS(SettingsParts, "PanelSettings", DS_SETTINGS_PARTS)

// A backup's row: when it was written and what it holds, and its restore button.
#define DS_SETTINGS_BACKUP_PARTS(P)  \
    P(Label, LblBackup, "LblBackup") \
    P(Button, BtnRestore, "BtnRestore")
DS_PANEL_PARTS(SettingsBackupParts, "", DS_SETTINGS_BACKUP_PARTS)
