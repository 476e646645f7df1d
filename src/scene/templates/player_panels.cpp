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

namespace player_panels {

using namespace node_kit;

namespace {

// A row: its caption on the left, and its choices side by side on the right.
constexpr float kCaptionX = -290, kCaptionWidth = 280;
constexpr float kChoiceWidth = 180, kChoiceGap = 15, kChoicesRight = 430;

void ChoiceRow(engine::Node& window, const panel_parts::Node& name, const char* caption, float y,
               std::initializer_list<std::pair<panel_parts::Button, const char*>> buttons) {
    engine::Node& row = Box(window, name.Name(), {0, y}, {900, 110});
    Text(row, "Caption", caption, {kCaptionX, 0}, {kCaptionWidth, 80}, 36).align = engine::TextAlign::Left;
    const auto count = static_cast<float>(buttons.size());
    float x = kChoicesRight - kChoiceWidth / 2 - (count - 1) * (kChoiceWidth + kChoiceGap);
    for (const auto& [button, text] : buttons) {
        Button(row, button.Name(), {x, 0}, {kChoiceWidth, 100}, text);
        x += kChoiceWidth + kChoiceGap;
    }
}

void BuildSettings(engine::Node& panel) {
    using P = SettingsParts;
    engine::Node& window = panel_templates::Window(panel, {960, 1300}, P::Window, P::BtnCross, &P::BtnCrossBack);
    panel_templates::Title(window, P::Title, "Settings", 560, 80, 52);
    ChoiceRow(window, P::Sound, "Sound", 420, {{P::BtnSound, "On"}});
    // Each choice shows the same amount, 12,345,678, as it would read.
    ChoiceRow(window, P::Numbers, "Numbers", 280,
              {{P::BtnSuffixes, "12.34M"}, {P::BtnScientific, "1.23e7"}, {P::BtnEngineering, "12.3e6"}});
    ChoiceRow(window, P::Motion, "Less motion", 140, {{P::BtnMotion, "Off"}});
    ChoiceRow(window, P::TextSize, "Text size", 0,
              {{P::BtnText100, "100%"}, {P::BtnText125, "125%"}, {P::BtnText150, "150%"}});
    engine::Node& save = Box(window, P::Save.Name(), {0, -220}, {860, 300});
    Text(save, P::LblSaveFile.Name(), "Save file:", {0, 100}, {820, 60}, 32);
    Button(save, P::BtnExport.Name(), {-200, 0}, {360, 110}, "Export");
    Button(save, P::BtnImport.Name(), {200, 0}, {360, 110}, "Import");
    Text(save, P::LblSaveStatus.Name(), "", {0, -100}, {820, 60}, 28);
    Button(window, P::BtnStatistics.Name(), {0, -500}, {480, 110}, "Statistics");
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
    float y = 260;
    for (const auto& [name, value, caption] : rows) {
        engine::Node& row = Box(window, name.Name(), {0, y}, {820, 100});
        Picture(row, "property_row");
        Text(row, "Title", caption, {-190, 0}, {400, 70}, 34).align = engine::TextAlign::Left;
        Text(row, value.Name(), "", {210, 0}, {360, 70}, 36).align = engine::TextAlign::Right;
        y -= 115;
    }
    panel.AddComponent<PanelStatistics>();
}

}  // namespace

void RegisterPanels(PanelTemplateRegistry& panels) {
    panels.Register(PanelNo(Panel::PanelSettings), std::string(SettingsParts::Template), BuildSettings);
    panels.Register(PanelNo(Panel::PanelStatistics), std::string(StatisticsParts::Template), BuildStatistics);
}

}  // namespace player_panels
