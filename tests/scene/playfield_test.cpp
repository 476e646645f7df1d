// The playfield's node tree against its documented paths.
#include <set>

#include "../chain/chain_game.h"
#include "engine/scroll_area.h"

namespace chaintest {
namespace {

// The paths of the "Playfield nodes" section of docs/automation.md, as written.
std::vector<std::string> DocumentedPaths() {
    // The section runs from its heading to the next line that starts with two hashes and a space,
    // so a deeper "###" heading stays inside it. If the heading is missing, begin is npos and
    // substr throws std::out_of_range, so a renamed section can't pass as an empty list.
    const std::string doc = ReadText(std::filesystem::path(DS_SOURCE_DIR) / "docs" / "automation.md");
    const auto begin = doc.find("## Playfield nodes");
    const auto end = doc.find("\n## ", begin + 1);
    const std::string section = doc.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    std::vector<std::string> paths;
    // Every text between backticks that starts with "Playfield".
    for (auto open = section.find('`'); open != std::string::npos; open = section.find('`', open + 1)) {
        // Backticks are taken in pairs. Setting open to the closing one makes the loop resume
        // behind it; otherwise the prose between two quoted texts would be read as a quote too. An
        // opening backtick without a partner ends the search.
        const auto close = section.find('`', open + 1);
        if (close == std::string::npos) break;
        const std::string quoted = section.substr(open + 1, close - open - 1);
        if (quoted.rfind("Playfield", 0) == 0) paths.push_back(quoted);
        open = close;
    }
    return paths;
}

class PlayfieldNodes : public ChainGame {
  protected:
    void SetUp() override {
        Launch({true});
        EndTutorial();
        UnlockWithDragon(0);
        // Both panels are loaded here so that their nodes are in the tree when the tests look up
        // paths or collect buttons.
        scene.ui->LoadStorePanel(PanelNo(Panel::PanelOfflineEarning));
        scene.ui->LoadStorePanel(PanelNo(Panel::PanelAlert));
        Advance(0.1);
    }
    // A floor's own name replaced by the placeholder of the documentation.
    std::string Documented(std::string path) {
        const std::string floors = "Playfield/Shaft/Floors/";
        if (path.rfind(floors, 0) == 0) {
            // "Playfield/Shaft/Floors/7/Container" gives the name "7" and becomes
            // "Playfield/Shaft/Floors/<id>/Container". For a path that ends at the floor, next is
            // npos; the length passed to substr is then huge and is cut at the end of the string.
            // Ground is a fixed name, so it stays as written.
            const auto next = path.find('/', floors.size());
            const std::string name = path.substr(floors.size(), next - floors.size());
            if (name != "Ground") path = floors + "<id>" + (next == std::string::npos ? "" : path.substr(next));
        }
        return path;
    }
    void CollectTappable(const engine::Node& node, std::vector<std::string>& out) {
        // The templates node is left out with everything below it, since the walk returns before
        // it reaches the children.
        if (&node == scene.templates) return;
        if (node.GetComponent<engine::Button>() || node.GetComponent<engine::Clickable>())
            out.push_back(Documented(node.Path()));
        for (const auto& child : node.Children()) CollectTappable(*child, out);
    }
};

TEST_F(PlayfieldNodes, EveryDocumentedPathExists) {
    const auto paths = DocumentedPaths();
    // Without this lower bound, a section that yields no paths would let the loop below pass
    // without checking anything.
    ASSERT_GT(paths.size(), 50u);
    // A floor's node is named after its item id, so the first floor's id stands in for the
    // placeholder. The replaced length of 4 is that of "<id>".
    const std::string floor = std::to_string(Floor(0).myIdleItemData->myItem->idle_my_item_id);
    for (std::string path : paths) {
        if (const auto at = path.find("<id>"); at != std::string::npos) path.replace(at, 4, floor);
        EXPECT_NE(world->Find(path), nullptr) << path;
    }
}

TEST_F(PlayfieldNodes, EveryButtonAndTappableObjectIsDocumented) {
    const auto list = DocumentedPaths();
    const std::set<std::string> documented(list.begin(), list.end());
    std::vector<std::string> tappable;
    // Every floor's buttons collapse to the same placeholder path, so the list may hold
    // duplicates; each is simply looked up again in the set.
    CollectTappable(*scene.root, tappable);
    ASSERT_GT(tappable.size(), 20u);
    for (const auto& path : tappable) EXPECT_TRUE(documented.count(path)) << path;
}

TEST_F(PlayfieldNodes, TheLoadingPanelCoversTheStartAndGoesAfterThreeSeconds) {
    EXPECT_TRUE(Shown("Playfield/LoadingPanel"));
    // With the 0.1 s from SetUp this is 3.4 s of play. Find must then return null: the panel has
    // left the tree and isn't merely hidden.
    Advance(3.3);
    EXPECT_EQ(world->Find("Playfield/LoadingPanel"), nullptr);
}

TEST_F(PlayfieldNodes, TheElevatorStopsLineUpWithTheFloors) {
    const auto& elevator = Elevator();
    // The column and the elevator both hang from the shaft's top, whatever its height.
    const engine::RectTransform& column = scene.floors->content->rect;
    const engine::RectTransform& way = elevator.GetNode().rect;
    // The sums below compare y values of two different nodes. That is only valid while both are
    // anchored to the same point of the parent, here the middle of its top edge.
    ASSERT_EQ(column.anchorMin, (engine::Vec2{0.5f, 1}));
    ASSERT_EQ(way.anchorMin, column.anchorMin);
    for (std::size_t i = 0; i < scene.floors->myContents.size(); ++i) {
        const engine::Node& floor = Floor(i).GetNode();
        // Floors hang from the column's top; the column's top sits at its anchored y.
        const float centre = column.anchoredPosition.y + floor.rect.anchoredPosition.y - floor.rect.sizeDelta.y / 2;
        // The cabin's stops are in the elevator's own space, about its centre.
        const float stop = way.anchoredPosition.y + elevator.basePos + elevator.baseStep * static_cast<float>(i);
        EXPECT_FLOAT_EQ(stop, centre) << i;
    }
}

TEST_F(PlayfieldNodes, TheShaftScrollsFromTheFirstFloorsTopToTheGroundsBottom) {
    auto* area = world->Find("Playfield/Shaft")->GetComponent<engine::ScrollArea>();
    ASSERT_NE(area, nullptr);
    const engine::Node& column = *scene.floors->content;
    const engine::Node& ground = *scene.floors->Ground;
    const engine::Node& first = Floor(0).GetNode();
    // From the shaft's top, which the column hangs from; floors and ground hang from the column's top.
    EXPECT_FLOAT_EQ(column.rect.anchoredPosition.y + first.rect.anchoredPosition.y, 0);
    const float groundBottom =
        column.rect.anchoredPosition.y + ground.rect.anchoredPosition.y - ground.rect.sizeDelta.y;
    // A position far beyond the column makes the scroll area stop at its limit, and reading it
    // back gives the greatest scroll.
    area->SetScrollPosition(1e6f);
    // Scrolling adds to the column's y. With a ground bottom at -1500 and a viewport of 900, the
    // limit must be 600: -1500 + 600 = -900, the lower edge of the viewport.
    EXPECT_FLOAT_EQ(groundBottom + area->ScrollPosition(), -area->ViewportHeight())
        << "the ground's bottom ends the scroll";
    // A limit of 0 could also meet the equation above if the column just filled the viewport, so
    // real scrolling is asked for separately.
    EXPECT_GT(area->ScrollPosition(), 0);
}

}  // namespace
}  // namespace chaintest

namespace chaintest {
namespace {

class ShippedPlayfield : public ChainGame {
  protected:
    ShippedPlayfield() : ChainGame(true) {}
};

TEST_F(ShippedPlayfield, TheShippedCatalogueStartsAGameWhoseFirstCreatureFillsItsBox) {
    Launch();
    const auto stations = IdleItemData::GetAllIdleItemForType(static_cast<int>(type::typeCell));
    ASSERT_FALSE(scene.floors->myContents.empty());
    // Not every station of the catalogue has to have a floor, but there can't be more floors than
    // stations.
    EXPECT_LE(scene.floors->myContents.size(), stations.size());
    EXPECT_EQ(Floor(0).myState, ContentState::readytounlocked);
    for (std::size_t i = 1; i < scene.floors->myContents.size(); ++i)
        EXPECT_EQ(Floor(i).myState, ContentState::locked) << i;

    ASSERT_TRUE(Click(FloorPath(0, "UnlockButtons/BtnUnlock")));
    ASSERT_EQ(Floor(0).myState, ContentState::unlocked);
    GiveDragon(0, Hub().startProductId);
    ASSERT_TRUE(Click(FloorPath(0, "Container/DragonHolder/Dragon")));
    Advance(60);
    // The amount has to match the capacity exactly; a box that is merely no longer empty isn't
    // enough.
    EXPECT_EQ(Digits(Floor(0).CurrentAmount()), Digits(Floor(0).myIdleItemData->GetWorkerCapacity(1)));
}

}  // namespace
}  // namespace chaintest
