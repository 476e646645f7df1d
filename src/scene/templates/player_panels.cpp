/*
 * Builds the settings and statistics panels and registers them by panel number. The settings
 * window holds rows of choices, a save box and two hidden pages, the backup list and the replace
 * question, which lie over the same area as the rows. The statistics window is a table of captions
 * with empty value labels. Positions are offsets from the parent's centre with y upwards, and much
 * of the spacing is worked out from shared constants, so a changed width shifts its neighbours.
 * Each panel's component goes on last, after its nodes.
 */
#include "scene/templates/player_panels.h"

#include <tuple>

#include "core/enums.h"
#include "kit/node_kit.h"
#include "scene/templates/panel_templates.h"
#include "screens/panel_parts/settings.h"
#include "screens/panel_parts/statistics.h"
#include "screens/panel_settings.h"
#include "screens/panel_statistics.h"
#include "screens/panel_template_registry.h"
#include "store/save_backups.h"

namespace player_panels {

using namespace node_kit;

namespace {

// A row: its caption on the left, and its choices side by side on the right.
constexpr float kCaptionX = -290, kCaptionWidth = 280;
// The right edge at 430 mirrors the caption's left edge, -290 - 140 = -430, so a 900-wide row
// keeps a margin of 20 on both sides.
constexpr float kChoiceWidth = 180, kChoiceGap = 15, kChoicesRight = 430;
constexpr float kCaptionLeft = kCaptionX - kCaptionWidth / 2;
// A row with one choice has room for a longer caption, up to that choice, at the same size.
constexpr float kOneChoiceCaptionWidth = kChoicesRight - kChoiceWidth - kChoiceGap - kCaptionLeft;

// Returns the row so that a caller can add more to it, as the sound row does with its slider.
engine::Node& ChoiceRow(engine::Node& window, const panel_parts::Node& name, const char* caption, float y,
                        std::initializer_list<std::pair<panel_parts::Button, const char*>> buttons,
                        float captionWidth = kCaptionWidth) {
    engine::Node& row = Box(window, name.Name(), {0, y}, {900, 110});
    Text(row, "Caption", caption, {kCaptionLeft + captionWidth / 2, 0}, {captionWidth, 80}, 36).align =
        engine::TextAlign::Left;
    const auto count = static_cast<float>(buttons.size());
    // The choices are flush right and laid out from left to right, so the first centre depends on
    // their number. One choice sits at 430 - 90 = 340; three sit at -50, 145 and 340. The leftmost
    // of three starts at -140, only 10 past the default caption's end at -150, so a fourth would
    // cover the caption.
    float x = kChoicesRight - kChoiceWidth / 2 - (count - 1) * (kChoiceWidth + kChoiceGap);
    for (const auto& [button, text] : buttons) {
        Button(row, button.Name(), {x, 0}, {kChoiceWidth, 100}, text);
        x += kChoiceWidth + kChoiceGap;
    }
    return row;
}

// Between the caption and the choices: a track whose fill shows the value, pressed anywhere
// in the row's height, and the value in figures beside it.
void VolumeSlider(engine::Node& row) {
    using P = SettingsParts;
    // The slider runs from -130 to 110 and the figure from 110 to 230, while a single choice
    // begins at 250. The row must therefore have one choice and the default caption width; a
    // second choice would begin at 55, on top of the slider.
    constexpr float left = kCaptionX + kCaptionWidth / 2 + 20, width = 240, labelWidth = 120;
    engine::Node& slider = Box(row, P::SldVolume.Name(), {left + width / 2, 0}, {width, 100});
    slider.AddComponent<engine::Slider>();
    engine::Node& track = Box(slider, "Track", {0, 0}, {width, 28});
    // A radius of 14 is half the track's height, which makes the ends round; the fill has the same
    // radius to match them.
    Picture(track, "bar_back", engine::Color::FromBytes(40, 40, 40)).cornerRadius = 14;
    auto& fill = Picture(Fill(track, "Fill"), "bar_fill", engine::Color::FromBytes(90, 220, 90));
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.cornerRadius = 14;
    Text(row, P::LblVolume.Name(), "100%", {left + width + labelWidth / 2, 0}, {labelWidth, 70}, 32);
}

// The page listing the backups, one row each, in place of the settings until Back.
void BuildBackups(engine::Node& window) {
    using P = SettingsParts;
    using R = SettingsBackupParts;
    // The page has no picture of its own, so the settings rows would show through it unless they
    // are hidden while it is open.
    engine::Node& page = Box(window, P::Backups.Name(), {0, -104}, {900, 960});
    Text(page, P::LblBackups.Name(), "", {0, 440}, {860, 70}, 34);
    // Rows are 78 apart and 72 tall. Row 9 would end at 355 - 702 - 36 = -383, just above the Back
    // button's top at -385, so ten rows are the most that fit; a larger SaveBackups::Kept needs a
    // tighter layout.
    for (std::size_t n = 0; n < SaveBackups::Kept; ++n) {
        const float y = 355 - 78 * static_cast<float>(n);
        engine::Node& row = Box(page, P::Backup.Name(static_cast<int>(n)), {0, y}, {880, 72});
        Picture(row, "property_row");
        Text(row, R::LblBackup.Name(), "", {-115, 0}, {620, 62}, 28).align = engine::TextAlign::Left;
        Button(row, R::BtnRestore.Name(), {330, 0}, {200, 64}, "Restore");
        // Rows start hidden, so a list shorter than Kept need not show empty ones.
        row.SetActive(false);
    }
    Button(page, P::BtnBackupsReturn.Name(), {0, -430}, {300, 90}, "Back");
    page.SetActive(false);
}

// The page that asks before a file replaces the game: what comes in, what goes.
void BuildConfirm(engine::Node& window) {
    using P = SettingsParts;
    // This has the same place and size as the backup page, so the two would overlap if both were
    // active.
    engine::Node& page = Box(window, P::Confirm.Name(), {0, -104}, {900, 960});
    Text(page, P::LblQuestion.Name(), "", {0, 380}, {860, 140}, 34);
    Text(page, P::LblIncoming.Name(), "", {0, 200}, {860, 110}, 32);
    Text(page, P::LblCurrent.Name(), "", {0, 60}, {860, 110}, 32);
    Text(page, P::LblNoOffline.Name(), "", {0, -80}, {860, 100}, 28);
    Button(page, P::BtnReplace.Name(), {-200, -300}, {340, 110}, "Replace");
    Button(page, P::BtnKeep.Name(), {200, -300}, {340, 110}, "Keep");
    page.SetActive(false);
}

// The rows fill the window's inner box, from 390 above its centre to 598 below.
void BuildSettings(engine::Node& panel) {
    using P = SettingsParts;
    engine::Node& window = panel_templates::Window(panel, {960, 1300}, P::Window, P::BtnCross, &P::BtnCrossBack);
    panel_templates::Title(window, P::Title, "Settings", 560, 80, 52);
    // The rows step down by 130 and are 110 tall, leaving 20 between them. The last one ends at
    // -120, just above the save box, whose top is at -125.
    VolumeSlider(ChoiceRow(window, P::Sound, "Sound", 325, {{P::BtnSound, "On"}}));
    // Each choice shows the same amount, 12,345,678, as it would read.
    ChoiceRow(window, P::Numbers, "Numbers", 195,
              {{P::BtnSuffixes, "12.34M"}, {P::BtnScientific, "1.23e7"}, {P::BtnEngineering, "12.3e6"}});
    // The sound row also has one choice but cannot take this wider caption: it is 665 wide and
    // would run to 235, across the slider.
    ChoiceRow(window, P::Motion, "Less motion", 65, {{P::BtnMotion, "Off"}}, kOneChoiceCaptionWidth);
    ChoiceRow(window, P::TextSize, "Text size", -65,
              {{P::BtnText100, "100%"}, {P::BtnText125, "125%"}, {P::BtnText150, "150%"}});
    engine::Node& save = Box(window, P::Save.Name(), {0, -275}, {860, 300});
    Text(save, P::LblSaveFile.Name(), "Save file:", {0, 100}, {820, 60}, 32);
    Button(save, P::BtnExport.Name(), {-285, 0}, {260, 110}, "Export");
    Button(save, P::BtnImport.Name(), {0, 0}, {260, 110}, "Import");
    Button(save, P::BtnBackups.Name(), {285, 0}, {260, 110}, "Backups");
    Text(save, P::LblSaveStatus.Name(), "", {0, -100}, {820, 60}, 28);
    Button(window, P::BtnStatistics.Name(), {0, -520}, {480, 110}, "Statistics");
    // Added after the rows, the two pages are drawn over them when active.
    BuildBackups(window);
    BuildConfirm(window);
    panel.AddComponent<PanelSettings>();
}

void BuildStatistics(engine::Node& panel) {
    using P = StatisticsParts;
    engine::Node& window = panel_templates::Window(panel, {900, 1000}, P::Window, P::BtnCross, &P::BtnCrossBack);
    panel_templates::Title(window, P::Title, "Statistics", 410, 80, 52);
    const std::tuple<panel_parts::Node, panel_parts::Label, const char*> rows[] = {
        {P::TimePlayed, P::TimePlayedValue, "Time played"},
        {P::CashEarned, P::CashEarnedValue, "Cash earned"},
        {P::VideosWatched, P::VideosWatchedValue, "Videos watched"},
        {P::FloorsUnlocked, P::FloorsUnlockedValue, "Floors unlocked"},
        {P::CreaturesOwned, P::CreaturesOwnedValue, "Creatures owned"},
        {P::FirstStart, P::FirstStartValue, "First start"},
    };
    // Six rows, 115 apart, run from 260 down to -315, and the last ends at -365. A seventh would
    // end at -480, still inside the window's edge at -500; an eighth would not fit.
    float y = 260;
    for (const auto& [name, value, caption] : rows) {
        engine::Node& row = Box(window, name.Name(), {0, y}, {820, 100});
        Picture(row, "property_row");
        // The caption spans -390 to 10 and the value 30 to 390, so the two never meet. Each
        // caption node is called "Title", so it is told apart by its row, while the value has a
        // name of its own.
        Text(row, "Title", caption, {-190, 0}, {400, 70}, 34).align = engine::TextAlign::Left;
        Text(row, value.Name(), "", {210, 0}, {360, 70}, 36).align = engine::TextAlign::Right;
        y -= 115;
    }
    panel.AddComponent<PanelStatistics>();
}

}  // namespace

// This registers only the two panels built here; panel_templates::RegisterPanels has the same name
// but covers different panels, so one call does not replace the other.
void RegisterPanels(PanelTemplateRegistry& panels) {
    panels.Register(PanelNo(Panel::PanelSettings), std::string(SettingsParts::Template), BuildSettings);
    panels.Register(PanelNo(Panel::PanelStatistics), std::string(StatisticsParts::Template), BuildStatistics);
}

}  // namespace player_panels
