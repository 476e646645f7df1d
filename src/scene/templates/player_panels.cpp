/*
 * Builds the settings and statistics pages and registers their builders. Both pages are stacks of
 * rows placed by y from the window's centre: settings rows come from ChoiceRow, which lines its
 * buttons up against a common right edge, and statistics rows come from a table walked from top to
 * bottom. The panel components are added last, once the named nodes exist.
 */
#include "scene/templates/player_panels.h"

#include "core/enums.h"
#include "kit/node_kit.h"
#include "scene/templates/panel_templates.h"
#include "screens/panel_settings.h"
#include "screens/panel_statistics.h"
#include "screens/panel_template_registry.h"

namespace player_panels {

using namespace node_kit;

namespace {

// A row: its caption on the left, and its choices side by side on the right.
constexpr float kCaptionX = -290, kCaptionWidth = 280;
// kChoicesRight is the right edge of the last button, measured from the row's centre. Three
// choices take 3 * 180 + 2 * 15 = 570 and so begin at -140, just 10 past the caption's right edge
// at -150; a fourth would run over the caption.
constexpr float kChoiceWidth = 180, kChoiceGap = 15, kChoicesRight = 430;

void ChoiceRow(engine::Node& window, const char* name, const char* caption, float y,
               std::initializer_list<std::pair<const char*, const char*>> buttons) {
    engine::Node& row = Box(window, name, {0, y}, {900, 110});
    Text(row, "Caption", caption, {kCaptionX, 0}, {kCaptionWidth, 80}, 36).align = engine::TextAlign::Left;
    const auto count = static_cast<float>(buttons.size());
    // The centre of the first button, counted back from the right edge. Three choices give 430 -
    // 90 - 2 * 195 = -50, then 145 and 340; a single choice lands on 340 at once, so the last
    // buttons of all rows line up.
    float x = kChoicesRight - kChoiceWidth / 2 - (count - 1) * (kChoiceWidth + kChoiceGap);
    for (const auto& [button, text] : buttons) {
        Button(row, button, {x, 0}, {kChoiceWidth, 100}, text);
        x += kChoiceWidth + kChoiceGap;
    }
}

void BuildSettings(engine::Node& panel) {
    engine::Node& window = panel_templates::Window(panel, {960, 1300});
    panel_templates::Title(window, "Settings", 560, 80, 52);
    ChoiceRow(window, "Sound", "Sound", 420, {{"BtnSound", "On"}});
    // Each choice shows the same amount, 12,345,678, as it would read.
    ChoiceRow(window, "Numbers", "Numbers", 280,
              {{"BtnSuffixes", "12.34M"}, {"BtnScientific", "1.23e7"}, {"BtnEngineering", "12.3e6"}});
    ChoiceRow(window, "Motion", "Less motion", 140, {{"BtnMotion", "Off"}});
    ChoiceRow(window, "TextSize", "Text size", 0,
              {{"BtnText100", "100%"}, {"BtnText125", "125%"}, {"BtnText150", "150%"}});
    // The block reaches from -70 down to -370, which leaves 15 below the text size row and 75
    // above the statistics button.
    engine::Node& save = Box(window, "Save", {0, -220}, {860, 300});
    Text(save, "LblSaveFile", "Save file:", {0, 100}, {820, 60}, 32);
    Button(save, "BtnExport", {-200, 0}, {360, 110}, "Export");
    Button(save, "BtnImport", {200, 0}, {360, 110}, "Import");
    Text(save, "LblSaveStatus", "", {0, -100}, {820, 60}, 28);
    Button(window, "BtnStatistics", {0, -500}, {480, 110}, "Statistics");
    panel.AddComponent<PanelSettings>();
}

void BuildStatistics(engine::Node& panel) {
    engine::Node& window = panel_templates::Window(panel, {900, 1000});
    panel_templates::Title(window, "Statistics", 410, 80, 52);
    // The first string names the row's node, the second is the caption shown. The order here is
    // the order on screen.
    const std::pair<const char*, const char*> rows[] = {
        {"TimePlayed", "Time played"},         {"CashEarned", "Cash earned"},
        {"VideosWatched", "Videos watched"},   {"FloorsUnlocked", "Floors unlocked"},
        {"CreaturesOwned", "Creatures owned"}, {"FirstStart", "First start"},
    };
    // Rows 100 tall at steps of 115 leave gaps of 15. Six of them run from 260 to -315, so the
    // lowest edge is at -365, inside the window's -500; a seventh would still fit, at -430.
    float y = 260;
    for (const auto& [name, caption] : rows) {
        engine::Node& row = Box(window, name, {0, y}, {820, 100});
        Picture(row, "property_row");
        Text(row, "Title", caption, {-190, 0}, {400, 70}, 34).align = engine::TextAlign::Left;
        Text(row, "Value", "", {210, 0}, {360, 70}, 36).align = engine::TextAlign::Right;
        y -= 115;
    }
    panel.AddComponent<PanelStatistics>();
}

}  // namespace

void RegisterPanels(PanelTemplateRegistry& panels) {
    panels.Register(PanelNo(Panel::PanelSettings), "PanelSettings", BuildSettings);
    panels.Register(PanelNo(Panel::PanelStatistics), "PanelStatistics", BuildStatistics);
}

}  // namespace player_panels
