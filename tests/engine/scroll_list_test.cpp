/*
 * Checks a list that makes views only for the rows in its viewport and reuses them as it scrolls.
 * The list asks its data source for the number and heights of rows, works out which are in view,
 * and has the source fill a new or spare view for each; placing and sizing the views is the list's
 * part. Views no longer needed stay under the content, inactive, until they are wanted again.
 * After a change to its rows the source does not tell the list, so the tests call Reload or a
 * setter that lays the rows out again.
 */
#include "engine/scroll_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace {

using engine::Node;
using Rows = std::vector<int>;

// Rows whose label shows their index; counts the views it had to make.
struct Source : engine::ScrollList::DataSource {
    std::vector<float> heights;
    int created = 0;
    int RowCount() const override { return static_cast<int>(heights.size()); }
    float RowHeight(int row) const override { return heights[row]; }
    // A null reuse means there is no spare view and one must be added under the content. A reused
    // view still shows its old row, so the label is set in both cases.
    Node& ViewForRow(int row, Node* reuse, Node& content) override {
        Node* view = reuse;
        if (!view) {
            view = &content.AddChild("Row");
            view->AddComponent<engine::Label>();
            ++created;
        }
        view->GetComponent<engine::Label>()->text = std::to_string(row);
        return *view;
    }
};

class ScrollListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // 100 rows of 50 make 5000, and the viewport of 200 shows four of them at the top.
        source.heights.assign(100, 50);
        list.SetViewportHeight(200);
        list.SetSource(&source);
    }

    // Rows of the shown views, in their order under the content, with each view checked
    // to show its own row at its own place.
    Rows ShownInOrder() {
        Rows rows;
        // Below zero so that row 0, whose top is 0, passes the strict comparison.
        float expectedTop = -1;
        for (auto& child : list.Content().Children()) {
            // Inactive children are spare views whose labels still name old rows.
            if (!child->ActiveSelf()) continue;
            const int row = std::stoi(child->GetComponent<engine::Label>()->text);
            EXPECT_EQ(list.ViewOf(row), child.get());
            // The y axis points up, so rows further down have more negative positions.
            const float top = -child->rect.anchoredPosition.y;
            EXPECT_GT(top, expectedTop) << "views run top to bottom";
            expectedTop = top;
            rows.push_back(row);
        }
        return rows;
    }

    engine::World world;
    engine::ScrollList& list = world.Root().AddChild("List").AddComponent<engine::ScrollList>();
    Source source;
};

TEST_F(ScrollListTest, ShowsOnlyTheRowsInViewAndReusesTheirViews) {
    // Row 4 begins at 200, exactly the lower edge, and does not count as in view.
    EXPECT_EQ(ShownInOrder(), (Rows{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(list.ContentHeight(), 5000);
    EXPECT_FLOAT_EQ(list.Content().rect.sizeDelta.y, 5000);

    list.ScrollBy(25);  // row 0 half out, row 4 half in
    EXPECT_EQ(ShownInOrder(), (Rows{0, 1, 2, 3, 4}));
    EXPECT_EQ(source.created, 5);

    list.ScrollBy(1000);
    // The view covers 1025 to 1225: row 20 ends at 1050 and row 24 begins at 1200, so both are
    // partly in.
    EXPECT_EQ(ShownInOrder(), (Rows{20, 21, 22, 23, 24}));
    EXPECT_EQ(source.created, 5) << "views that scrolled out were reused";
    EXPECT_FLOAT_EQ(list.Content().rect.anchoredPosition.y, 1025);
    EXPECT_FLOAT_EQ(list.ViewOf(20)->rect.anchoredPosition.y, -1000);
    EXPECT_FLOAT_EQ(list.ViewOf(20)->rect.sizeDelta.y, 50);
    EXPECT_EQ(list.Content().Children().size(), 5u);
}

TEST_F(ScrollListTest, ScrollIsClampedToTheContent) {
    list.ScrollBy(1e9f);
    // 5000 less the viewport of 200.
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 4800);
    EXPECT_EQ(ShownInOrder(), (Rows{96, 97, 98, 99}));
    list.ScrollBy(-1e9f);
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 0);
    list.ScrollToRow(50);
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 2500);
    EXPECT_EQ(list.VisibleRows(), (Rows{50, 51, 52, 53}));
    // Its top is at 4950, past the limit of 4800.
    list.ScrollToRow(99);  // cannot put the last row at the top
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 4800);
}

TEST_F(ScrollListTest, VariableHeightsAndSpacing) {
    source.heights = {30, 70, 30, 70, 30, 70, 30, 70};
    list.SetSpacing(10);  // tops 0 40 120 160 240 280 360 400
    // The heights add up to 400 and the seven gaps to 70; no gap follows the last row.
    EXPECT_FLOAT_EQ(list.ContentHeight(), 470);
    EXPECT_EQ(ShownInOrder(), (Rows{0, 1, 2, 3}));
    list.SetScrollPosition(115);  // view 115..315: row 1 (ends at 110) out, row 5 (top 280) in
    EXPECT_EQ(ShownInOrder(), (Rows{2, 3, 4, 5}));
    EXPECT_FLOAT_EQ(list.ViewOf(5)->rect.anchoredPosition.y, -280);
    EXPECT_FLOAT_EQ(list.ViewOf(5)->rect.sizeDelta.y, 70);
}

TEST_F(ScrollListTest, ReloadRefillsShownRowsAndClampsToShorterContent) {
    list.ScrollToRow(50);
    source.heights.assign(3, 50);
    list.Reload();
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 0);
    EXPECT_EQ(ShownInOrder(), (Rows{0, 1, 2}));
    // The four views made at the start served rows 50 to 53 and now rows 0 to 2, which leaves one
    // hidden.
    EXPECT_EQ(source.created, 4);
    int hidden = 0;
    for (auto& child : list.Content().Children()) hidden += child->ActiveSelf() ? 0 : 1;
    EXPECT_EQ(hidden, 1);

    source.heights.clear();
    list.Reload();
    EXPECT_TRUE(list.VisibleRows().empty());
    EXPECT_FLOAT_EQ(list.MaxScroll(), 0);
}

TEST_F(ScrollListTest, ViewDestroyedElsewhereIsReplacedNotReused) {
    // The list is not told, so it must notice that the view is gone and have a fifth one made.
    world.Destroy(*list.ViewOf(1));
    list.Reload();
    EXPECT_EQ(ShownInOrder(), (Rows{0, 1, 2, 3}));
    EXPECT_EQ(source.created, 5);
}

}  // namespace
