// Panels with a window over a full-screen close backdrop: taps inside the window stay in
// the panel, a tap outside closes it, nothing is drawn over a panel's buttons, and the
// creature list scrolls from any of its rows.
#include "engine/scroll_list.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "played_game.h"
#include "screens/ui_manager.h"

namespace {

using PanelWindowTest = playtest::PlayedGameAfterTheTutorial;

bool Open(const nlohmann::json& state, const std::string& panel) {
    for (const auto& open : state["panels"])
        if (open == panel) return true;
    return false;
}

TEST_F(PanelWindowTest, ATapInsideTheWindowKeepsThePanelAndATapOutsideClosesIt) {
    struct Row {
        const char* opener;
        const char* panel;
    };
    for (const Row& row :
         {Row{"Playfield/MenuStrip/BtnLevelUp", "PanelLevelUp"}, Row{"Playfield/MenuStrip/BtnDragon", "PanelDragon"},
          Row{"Playfield/MenuStrip/BtnAdBoost", "PanelAdBoost"}}) {
        SCOPED_TRACE(row.panel);
        Play({std::string("click ") + row.opener, "wait 0.1"});
        ASSERT_TRUE(Open(Do("state"), row.panel));
        const auto window = Visible(std::string("Playfield/UiCanvas/") + row.panel + "/Window")["rect"];
        const double left = window["x"].get<double>(), top = window["y"].get<double>() + window["height"].get<double>();
        // The window's top-left corner holds no button.
        Do("tap " + std::to_string(left + 30) + " " + std::to_string(top - 30));
        Do("wait 0.1");
        EXPECT_TRUE(Open(Do("state"), row.panel)) << "closed by a tap inside its window";
        Play({"tap " + std::to_string(left / 2) + " 960", "wait 0.1"});
        EXPECT_FALSE(Open(Do("state"), row.panel)) << "still open after a tap outside its window";
    }
}

TEST_F(PanelWindowTest, TheCreatureListScrollsFromAnyRowToItsLastRow) {
    Play({"click Playfield/MenuStrip/BtnDragon", "wait 0.1"});
    const std::string scroller = "Playfield/UiCanvas/PanelDragon/Window/Scroller";
    auto* list = session->World().Find(scroller)->GetComponent<engine::ScrollList>();
    ASSERT_NE(list, nullptr);
    const int rows = list->Source()->RowCount();
    ASSERT_GT(rows, 6) << "too few rows to need scrolling";
    const auto area = Visible(scroller)["rect"];
    // A finger on a row's picture, left of the price buttons, pushed up a screenful at a time.
    const double x = area["x"].get<double>() + 100, low = area["y"].get<double>() + 100;
    const std::string push = "drag " + std::to_string(x) + " " + std::to_string(low) + " " + std::to_string(x) + " " +
                             std::to_string(low + 800);
    float before = list->ScrollPosition();
    Do(push);
    EXPECT_GT(list->ScrollPosition(), before + 700) << "a drag on a row's picture did not scroll the list";
    for (int i = 0; i < rows; ++i) Do(push);
    const std::string last = scroller + "/Content/Cell" + std::to_string(rows - 1) + "/BtnBuy";
    const auto seen = Visible(last);
    EXPECT_TRUE(seen["visible"].get<bool>()) << seen.dump();
    EXPECT_GE(seen["rect"]["height"].get<double>(), 110) << "the last row is cut off";
}

// The buttons a player can see, but the full-screen backdrop that the window lies over.
void Buttons(const engine::Node& node, std::vector<const engine::Node*>& out) {
    if (!node.ActiveInHierarchy()) return;
    if (node.GetComponent<engine::Button>() && node.Name() != "BtnCrossBack") out.push_back(&node);
    for (const auto& child : node.Children()) Buttons(*child, out);
}

TEST_F(PanelWindowTest, EveryButtonOfEveryPanelIsDrawnOnTop) {
    auto* ui = UIManager::SharedManager();
    ASSERT_NE(ui, nullptr);
    for (const auto& [number, node] : ui->panelTemplates) {
        SCOPED_TRACE(number);
        ui->LoadStorePanel(number);
        Do("wait 1");
        engine::Node* panel = ui->Slot(number);
        ASSERT_NE(panel, nullptr);
        std::vector<const engine::Node*> buttons;
        Buttons(*panel, buttons);
        EXPECT_FALSE(buttons.empty());
        for (const auto* button : buttons) {
            const auto seen = runner->Execute("visible " + button->Path());
            EXPECT_TRUE(seen.value("visible", false)) << button->Path() << " " << seen.dump();
        }
        session->World().Destroy(*panel);
        Do("wait 1");
    }
}

}  // namespace
