#pragma once
// A vertical list that shows only the rows in view and reuses their nodes. The source
// says how many rows there are, how tall each is, and fills a row's view; a view whose
// row scrolls out is hidden and handed back for the next row that scrolls in.
//
// The list's node is the viewport. Its "Content" child moves up as the list scrolls
// down (reference layout, y up); row views are children of the content, stretched to its
// width, laid out top to bottom and kept in row order among the shown children.
#include <map>
#include <vector>

#include "engine/component.h"
#include "engine/lifetime.h"

namespace engine {

class Node;

class ScrollList final : public Component {
  public:
    class DataSource {
      public:
        virtual ~DataSource() = default;
        virtual int RowCount() const = 0;
        virtual float RowHeight(int row) const = 0;
        // Fills `reuse` for `row` and returns it, or, when reuse is null, makes a new
        // view under `content` (e.g. by instantiating a row template) and returns that.
        virtual Node& ViewForRow(int row, Node* reuse, Node& content) = 0;
    };

    // The source must outlive the list or be replaced first. Setting it reloads.
    void SetSource(DataSource* source);
    DataSource* Source() const { return source_; }

    // Asks the source again for everything: counts, heights and every shown view.
    void Reload();

    float ScrollPosition() const { return scroll_; }  // 0 shows the first row at the top
    void SetScrollPosition(float position);           // clamped to the content
    void ScrollBy(float delta);                       // positive shows later rows
    void ScrollToRow(int row);                        // that row at the top, as far as it goes

    float ViewportHeight() const;  // the set height, else the node's rect height
    void SetViewportHeight(float height);
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);

    float ContentHeight() const;
    float MaxScroll() const;
    Node& Content();
    std::vector<int> VisibleRows() const;
    Node* ViewOf(int row) const;  // null when the row is not shown

  private:
    void Layout();   // offsets and content size from the source
    void Refresh();  // shows the rows in view, recycling the others
    void Recycle(Node& view);

    DataSource* source_ = nullptr;
    Node* content_ = nullptr;
    float scroll_ = 0;
    float viewportHeight_ = 0;
    float spacing_ = 0;
    std::vector<float> tops_;  // top of each row below the content's top
    std::vector<float> heights_;
    // Weak, so a view someone else destroyed is dropped instead of reused.
    std::map<int, Weak<Node>> shown_;  // row -> view
    std::vector<Weak<Node>> pool_;     // hidden views waiting for a row
};

}  // namespace engine
