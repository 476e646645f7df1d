// The side activities as a whole: the resource bar's buttons open them, and every node of
// their documented automation paths is there.
#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs.h"
#include "side_activity_game.h"

namespace sidetest {
namespace {

// The documentation test needs all six open at the same time: it opens them in one loop and looks
// each up again afterwards.
const Panel kPanels[] = {Panel::PanelAdBoost, Panel::PanelPgBoard,     Panel::PanelJackpot,
                         Panel::Panel100x,    Panel::PanelInstantCash, Panel::PanelGetFreeGemPopup};

// The paths of the "Side activities" section of docs/automation.md that exist whenever
// their panel is open, with each placeholder as written.
std::vector<std::string> DocumentedPaths() {
    // The section runs from its heading to the next second-level heading, or to the end of the
    // document if it is the last. If the heading is missing, substr throws std::out_of_range, so
    // the test fails instead of checking an empty list.
    const std::string doc = chaintest::ReadText(std::filesystem::path(DS_SOURCE_DIR) / "docs" / "automation.md");
    const auto begin = doc.find("## Side activities");
    const auto end = doc.find("\n## ", begin + 1);
    std::istringstream section(doc.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
    std::vector<std::string> paths;
    const std::string item = "- `Playfield/UiCanvas/";
    for (std::string line; std::getline(section, line);) {
        // Only list items that begin with the playfield canvas path are taken; an item marked as
        // existing only "while" something holds is skipped, because its node may rightly be
        // absent.
        if (line.rfind(item, 0) != 0 || line.find("*(while") != std::string::npos) continue;
        // The offset 3 steps over the dash, the space and the opening backtick, so the path ends
        // at the next backtick and any description after it is dropped.
        const auto close = line.find('`', 3);
        if (close != std::string::npos) paths.push_back(line.substr(3, close - 3));
    }
    return paths;
}

class SideActivities : public SideActivityGame {
  protected:
    // A chest's or an offer's own number replaced by the placeholder of the documentation.
    static std::string Documented(std::string path) {
        // With "/Offer2/btnBuyBtn" the digits after the marker run from "2" to the slash, giving
        // "/Offer<n>/btnBuyBtn". "/PanelPgBoard/KeyAdWatchHolder" has no digit there and stays as
        // it is.
        for (const std::string marker : {"/PanelPgBoard/", "/Offer"}) {
            const auto digits = path.find(marker);
            if (digits == std::string::npos) continue;
            const auto from = digits + marker.size();
            auto to = from;
            while (to < path.size() && std::isdigit(static_cast<unsigned char>(path[to]))) ++to;
            // The digits must fill the rest of their path segment, so a name that merely starts
            // with a number is left alone.
            if (to > from && (to == path.size() || path[to] == '/')) path.replace(from, to - from, "<n>");
        }
        return path;
    }
    // Walks the whole subtree without asking whether a node is active, so hidden buttons need
    // documentation too. The set merges numbered siblings, since their paths become equal once the
    // number is replaced.
    void CollectButtons(const engine::Node& node, std::set<std::string>& out) {
        if (node.Name() == "btnItems" || node.Name() == "RowTemplate") return;  // templates
        if (node.GetComponent<engine::Button>()) out.insert(Documented(node.Path()));
        for (const auto& child : node.Children()) CollectButtons(*child, out);
    }
};

// Checks both directions: each documented path must lead to a node, and each button found in the
// panels must have a documented path.
TEST_F(SideActivities, EveryDocumentedPathExistsAndEveryButtonIsDocumented) {
    OpenWithAds();
    SetIncome(10);
    for (Panel id : kPanels) OpenSide(id);
    Advance(1.0);  // the board's chests
    const auto paths = DocumentedPaths();
    // Without this, a changed list format that yields no paths would let the loop below pass
    // without checking anything.
    ASSERT_GT(paths.size(), 70u);  // the section was read
    const std::set<std::string> documented(paths.begin(), paths.end());
    for (const auto& path : paths) {
        // A path such as "A/<n>/B" is copied up to the placeholder, gets "0", and continues 3
        // characters on, after "<n>", giving "A/0/B". The last pass copies the remainder and
        // leaves the loop.
        std::string concrete;  // every "<n>" read as 0
        for (std::size_t from = 0;;) {
            const auto at = path.find("<n>", from);
            concrete.append(path, from, at == std::string::npos ? std::string::npos : at - from);
            if (at == std::string::npos) break;
            concrete += '0';
            from = at + 3;
        }
        EXPECT_NE(world->Find(concrete), nullptr) << path;
    }
    std::set<std::string> buttons;
    for (Panel id : kPanels) CollectButtons(*OpenPanel(id), buttons);
    for (const auto& button : buttons) EXPECT_TRUE(documented.count(button)) << button << " is not documented";
}

TEST_F(SideActivities, TheResourceBarsButtonsOpenTheirPanels) {
    Open();
    UnlockFloors(5, true);
    CartBoundIncome(103);
    bar->UpdateResourceBar();
    bar->BtnWizard->GetNode().SetActive(true);  // its turn on the bar
    const struct {
        const char* button;
        Panel panel;
        const char* name;
    } cases[] = {{"AdBoost", Panel::PanelAdBoost, "PanelAdBoost"},
                 {"BtnPgBoard", Panel::PanelPgBoard, "PanelPgBoard"},
                 {"BtnWizard", Panel::PanelJackpot, "PanelJackpot"},
                 {"Btn100x", Panel::Panel100x, "Panel100X"},
                 {"BtnInstantCash", Panel::PanelInstantCash, "PanelInstantCash"}};
    // Earlier panels are not closed between cases, so each check looks up its own panel by id.
    for (const auto& c : cases) {
        ASSERT_TRUE(Click(std::string("Playfield/ResourceBar/") + c.button)) << c.button;
        world->Tick(0.0);
        ASSERT_NE(OpenPanel(c.panel), nullptr) << c.button;
        EXPECT_EQ(OpenPanel(c.panel)->Name(), c.name);
        EXPECT_TRUE(Shown(std::string("Playfield/UiCanvas/") + c.name)) << c.button;
    }
}

TEST_F(SideActivities, EachVideoRequestNamesItsPlacement) {
    OpenWithAds();
    SetIncome(10);
    engine::Prefs::SetInt("puzzleGameUnlockedKeysAmount", 0);
    const struct {
        Panel panel;
        const char* button;
        const char* placement;
    } cases[] = {
        {Panel::PanelAdBoost, "PanelAdBoost/Window/BtnBoostNow", "AdBoostPanel"},
        {Panel::PanelPgBoard, "PanelPgBoard/KeyAdWatchHolder/adWatchBtn", "PGBoard"},
        {Panel::PanelJackpot, "PanelJackpot/Window/BtnAdWatch", "JackpotPanel"},
        {Panel::Panel100x, "Panel100X/objHolder/Window/objUNWatched/btnWatch", "Panel100X"},
        {Panel::PanelInstantCash, "PanelInstantCash/Window/container/Offer2/btnBuyBtn", "PanelOffLineEarning"},
        {Panel::PanelGetFreeGemPopup, "PanelGetFreeGemPopup/Window/btnGetFreeGem", "PanelGetFreeGem"},
    };
    for (const auto& c : cases) {
        OpenSide(c.panel);
        Advance(1.0);
        // Counting the events before the click keeps one recorded earlier, while the panel opened
        // or in a previous case, from satisfying the check.
        const auto before = ads->analytics.EventNames().size();
        ASSERT_TRUE(Click(std::string("Playfield/UiCanvas/") + c.button)) << c.button;
        Advance(0.2);
        const auto events = ads->analytics.EventNames();
        // The event name is the placement followed by a fixed suffix, as in
        // "AdBoostPanelAdWatchCalled".
        EXPECT_NE(std::find(events.begin() + static_cast<long>(before), events.end(),
                            std::string(c.placement) + "AdWatchCalled"),
                  events.end())
            << c.button;
    }
}

}  // namespace
}  // namespace sidetest
