// Each panel's parts are declared once: the templates build every declared part with its
// component, every panel the game can open has a declaration, and every panel path that
// docs/automation.md names is a declared one.
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/panel_catalogue.h"
#include "board/pg_board_parts.h"
#include "core/enums.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "played_game.h"
#include "screens/panel_parts/ad_boost.h"
#include "screens/panel_parts/alert.h"
#include "screens/panel_parts/catalogue.h"
#include "screens/panel_parts/dragon_shop.h"
#include "screens/panel_parts/free_gems.h"
#include "screens/panel_parts/hundredfold.h"
#include "screens/panel_parts/instant_cash.h"
#include "screens/panel_parts/jackpot.h"
#include "screens/panel_parts/level_up.h"
#include "screens/panel_parts/offline_earning.h"
#include "screens/panel_parts/settings.h"
#include "screens/panel_parts/statistics.h"
#include "screens/ui_manager.h"

namespace {

// The trailing slash is part of what DocumentedPanelPaths cuts off, so the paths it returns begin
// with the panel's name.
const std::string kCanvas = "Playfield/UiCanvas/";

// Every text between backticks in docs/automation.md that names a node below the canvas.
std::vector<std::string> DocumentedPanelPaths() {
    std::ifstream in(std::filesystem::path(DS_SOURCE_DIR) / "docs" / "automation.md");
    std::stringstream text;
    text << in.rdbuf();
    const std::string doc = text.str();
    std::vector<std::string> paths;
    // Backticks are taken in pairs. In "`a` and `b`" the first pair is 0 and 2; `open` then moves
    // to 2 and the search goes on from 3, finding 8. Without that move the " and " between two
    // quotes would be read as quoted text.
    for (auto open = doc.find('`'); open != std::string::npos; open = doc.find('`', open + 1)) {
        const auto close = doc.find('`', open + 1);
        // An odd backtick at the end has no partner, so the scan stops there.
        if (close == std::string::npos) break;
        const std::string quoted = doc.substr(open + 1, close - open - 1);
        if (quoted.rfind(kCanvas, 0) == 0) paths.push_back(quoted.substr(kCanvas.size()));
        open = close;
    }
    return paths;
}

// A row's own number, as written or as "<n>", read as the declaration's placeholder.
std::string AsDeclared(std::string rest, const PanelPartGroup& rows) {
    // Needs `rows.at` to end in "<n>": the three characters cut off are that placeholder. Declared
    // calls this for such groups only.
    const std::string prefix = rows.at.substr(0, rows.at.size() - 3);
    if (rest.rfind(prefix, 0) != 0) return rest;
    std::size_t end = prefix.size();
    if (rest.compare(end, 3, "<n>") == 0) return rest;
    while (end < rest.size() && std::isdigit(static_cast<unsigned char>(rest[end]))) ++end;
    // Without digits, or with digits that run into something other than a slash, this is not a
    // row's number and the text goes back unchanged. With `rows.at` "Window/Row<n>",
    // "Window/Row12/Buy" has its digits end at 12 and becomes "Window/Row<n>/Buy", while
    // "Window/Row12b" stays as it is.
    if (end == prefix.size() || (end < rest.size() && rest[end] != '/')) return rest;
    return rows.at + rest.substr(end);
}

bool Declared(const std::string& panel, const std::string& rest) {
    // An empty rest means the panel itself. This accepts a panel name without looking it up; the
    // docs test catches an unknown one when it compares the sets of panels.
    if (rest.empty()) return true;
    for (const PanelPartGroup& group : AllPanelParts()) {
        if (group.panel != panel) continue;
        // Several groups can belong to one panel, so a group that doesn't match leaves the search
        // running. Only a row group needs the number turned into its placeholder before comparing.
        const std::string path = group.at.ends_with("<n>") ? AsDeclared(rest, group) : rest;
        if (path == group.at) return true;
        for (const panel_parts::Declared& part : group.parts)
            if (path == (group.at.empty() ? "" : group.at + "/") + std::string(part.path)) return true;
    }
    return false;
}

using PanelParts = playtest::PlayedGame;

TEST_F(PanelParts, EveryPanelHasADeclarationAndItsTemplateBuildsEveryDeclaredPart) {
    // Sets, since a panel with several part groups must count once. Comparing them for equality
    // fails both for a panel that can be opened but has no declaration and for a declaration that
    // no template answers to.
    std::set<std::string> registered, declared;
    for (const auto& [id, entry] : AllPanelTemplates().Entries()) registered.insert(entry.name);
    for (const PanelPartGroup& group : AllPanelParts()) declared.emplace(group.panel);
    EXPECT_EQ(registered, declared);

    // The parts are looked up in the templates themselves, with no panel opened, which is why
    // parts that appear only at run time have to be skipped below.
    const engine::Node& templates = *session->Scene().templates->Child("Panels");
    for (const PanelPartGroup& group : AllPanelParts()) {
        const engine::Node* panel = templates.Child(group.panel);
        ASSERT_NE(panel, nullptr) << group.panel;
        for (const panel_parts::Declared& part : group.parts) {
            if (part.kind == "made" || part.kind == "rows") continue;  // made while the panel runs
            // Uses the group's `built` prefix, where Declared uses `at`: the place of a part in
            // the template is kept apart from the path it is documented under.
            const std::string path = (group.built.empty() ? "" : group.built + "/") + std::string(part.path);
            SCOPED_TRACE(std::string(group.panel) + "/" + path);
            const engine::Node* node = panel->Find(path);
            ASSERT_NE(node, nullptr) << "declared but not built";
            // Only these four kinds are tied to a component. A part of another kind passes once
            // its node exists.
            const bool carries = part.kind == "button"   ? node->GetComponent<engine::Button>() != nullptr
                                 : part.kind == "label"  ? node->GetComponent<engine::Label>() != nullptr
                                 : part.kind == "image"  ? node->GetComponent<engine::Image>() != nullptr
                                 : part.kind == "slider" ? node->GetComponent<engine::Slider>() != nullptr
                                                         : true;
            EXPECT_TRUE(carries) << "built without its " << part.kind;
        }
    }
}

TEST_F(PanelParts, EveryPanelPathOfTheAutomationDocsIsDeclared) {
    const std::vector<std::string> paths = DocumentedPanelPaths();
    std::set<std::string> panels;
    for (const std::string& path : paths) {
        const auto slash = path.find('/');
        // Without a slash `find` gives npos, and `substr` then takes the whole path as the panel's
        // name, leaving the rest empty.
        const std::string panel = path.substr(0, slash);
        const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
        panels.insert(panel);
        EXPECT_TRUE(Declared(panel, rest)) << kCanvas << path << " is documented but declared by no panel";
    }
    // The docs describe every panel.
    std::set<std::string> declared;
    for (const PanelPartGroup& group : AllPanelParts()) declared.emplace(group.panel);
    // Works in both directions: a declared panel that the docs leave out fails here, and so does a
    // documented name that no group declares.
    EXPECT_EQ(panels, declared);
}

// Each close button, whatever its panel calls it, is wired to the declared node and closes
// its panel; the hundredfold panel's only hides its content.
TEST_F(PanelParts, EachDeclaredCloseButtonClosesItsPanel) {
    struct Closer {
        Panel panel;
        std::string_view name;
        panel_parts::Button button;
    };
    // A panel can fill several rows, one for each button tried (the alert has three), because
    // closing ends the panel and the next button needs it opened afresh.
    const Closer closers[] = {
        {Panel::PanelOfflineEarning, OffLineEarningParts::Template, OffLineEarningParts::BtnCross},
        {Panel::PanelAlert, AlertParts::Template, AlertParts::BtnCross},
        {Panel::PanelAlert, AlertParts::Template, AlertParts::BtnOk},
        {Panel::PanelAlert, AlertParts::Template, AlertParts::BtnCrossBack},
        {Panel::PanelLevelUp, LevelUpParts::Template, LevelUpParts::BtnCross},
        {Panel::PanelLevelUp, LevelUpParts::Template, LevelUpParts::BtnCrossBack},
        {Panel::PanelDragon, DragonShopParts::Template, DragonShopParts::BtnCross},
        {Panel::PanelDragon, DragonShopParts::Template, DragonShopParts::BtnCrossBack},
        {Panel::PanelAdBoost, AdBoostParts::Template, AdBoostParts::BtnCross},
        {Panel::PanelAdBoost, AdBoostParts::Template, AdBoostParts::BtnCrossBack},
        {Panel::PanelPgBoard, PgBoardParts::Template, PgBoardParts::crossBtn},
        {Panel::PanelJackpot, JackpotParts::Template, JackpotParts::BtnBack},
        {Panel::Panel100x, HundredfoldParts::Template, HundredfoldParts::btnCross},
        {Panel::PanelInstantCash, InstantCashParts::Template, InstantCashParts::btnCross},
        {Panel::PanelGetFreeGemPopup, FreeGemsParts::Template, FreeGemsParts::btnCross},
        {Panel::PanelSettings, SettingsParts::Template, SettingsParts::BtnCross},
        {Panel::PanelSettings, SettingsParts::Template, SettingsParts::BtnCrossBack},
        {Panel::PanelStatistics, StatisticsParts::Template, StatisticsParts::BtnCross},
        {Panel::PanelStatistics, StatisticsParts::Template, StatisticsParts::BtnCrossBack},
    };
    Do("wait 3.5");  // the loading panel
    for (const Closer& closer : closers) {
        const std::string panel = kCanvas + std::string(closer.name);
        SCOPED_TRACE(panel + "/" + std::string(closer.button.path));
        session->Scene().ui->LoadStorePanel(PanelNo(closer.panel));
        // Gives the panel time to start, since its buttons are bound only then; an invoke straight
        // after the opening could come before the binding.
        Do("wait 0.5");
        ASSERT_NE(session->World().Find(panel), nullptr) << "not opened";
        Do("invoke " + panel + "/" + std::string(closer.button.path));
        Do("wait 0.5");
        // This panel's node outlives its closing, so the sign of a close is its hidden content
        // holder. The default of true makes an answer without "shown" fail as well.
        if (closer.panel == Panel::Panel100x) {
            ASSERT_NE(session->World().Find(panel), nullptr) << "the hundredfold panel stays";
            EXPECT_FALSE(
                Do("shown " + panel + "/" + std::string(HundredfoldParts::objHolder.path)).value("shown", true));
        } else {
            // The node must be gone for the next row's sake too: a panel left open would satisfy
            // that row's "not opened" check without having been opened again.
            EXPECT_EQ(session->World().Find(panel), nullptr) << "still open";
        }
    }
}

}  // namespace
