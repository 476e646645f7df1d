/*
 * Turns the source's row heights into offsets and gives views only to rows that overlap the
 * viewport. Layout fills tops_ and heights_, which the scroll limit, the content size and Refresh
 * read, so Reload runs it before clamping the offset. Setters that move or resize the view end in
 * Refresh, which returns views to pool_ and then takes them from there for the rows coming in.
 */
#include "engine/scroll_list.h"

#include <algorithm>

#include "engine/node.h"

namespace engine {

void ScrollList::SetSource(DataSource* source) {
    source_ = source;
    Reload();
}

void ScrollList::Reload() {
    // Every shown view is refilled: its row may now hold other data.
    for (auto& [row, view] : shown_)
        if (Node* n = view.Get()) Recycle(*n);
    shown_.clear();
    Layout();
    scroll_ = std::clamp(scroll_, 0.0f, MaxScroll());
    Refresh();
}

void ScrollList::SetScrollPosition(float position) {
    scroll_ = std::clamp(position, 0.0f, MaxScroll());
    Refresh();
}

void ScrollList::ScrollBy(float delta) { SetScrollPosition(scroll_ + delta); }

void ScrollList::ScrollToRow(int row) {
    if (tops_.empty()) return;
    // A negative row becomes 0 before the conversion to unsigned, where it would turn into a huge
    // index and end at the last row.
    SetScrollPosition(tops_[std::clamp<std::size_t>(row < 0 ? 0 : row, 0, tops_.size() - 1)]);
}

float ScrollList::ViewportHeight() const {
    if (viewportHeight_ > 0) return viewportHeight_;
    return GetNode().rect.sizeDelta.y;
}

void ScrollList::SetViewportHeight(float height) {
    viewportHeight_ = height;
    scroll_ = std::clamp(scroll_, 0.0f, MaxScroll());
    Refresh();
}

void ScrollList::SetSpacing(float spacing) {
    spacing_ = spacing;
    Reload();
}

float ScrollList::ContentHeight() const { return tops_.empty() ? 0 : tops_.back() + heights_.back(); }

float ScrollList::MaxScroll() const { return std::max(0.0f, ContentHeight() - ViewportHeight()); }

Node& ScrollList::Content() {
    if (!content_) {
        content_ = GetNode().Child("Content");
        if (!content_) content_ = &GetNode().AddChild("Content");
        // Pinned to the viewport's top edge, as wide as the viewport.
        content_->rect.anchorMin = {0, 1};
        content_->rect.anchorMax = {1, 1};
        content_->rect.pivot = {0.5f, 1};
    }
    return *content_;
}

std::vector<int> ScrollList::VisibleRows() const {
    std::vector<int> rows;
    for (auto& [row, view] : shown_) rows.push_back(row);
    return rows;
}

Node* ScrollList::ViewOf(int row) const {
    auto it = shown_.find(row);
    return it == shown_.end() ? nullptr : it->second.Get();
}

void ScrollList::Layout() {
    tops_.clear();
    heights_.clear();
    const int count = source_ ? std::max(0, source_->RowCount()) : 0;
    float top = 0;
    for (int row = 0; row < count; ++row) {
        const float height = std::max(0.0f, source_->RowHeight(row));
        tops_.push_back(top);
        heights_.push_back(height);
        // The gap goes below each row, but ContentHeight leaves out the last one: three rows of 40
        // with spacing 10 have tops 0, 50 and 100 and a height of 140.
        top += height + spacing_;
    }
    Content().rect.sizeDelta = {0, ContentHeight()};
}

void ScrollList::Recycle(Node& view) {
    view.SetActive(false);
    pool_.emplace_back(&view);
}

void ScrollList::Refresh() {
    Node& content = Content();
    content.rect.anchoredPosition = {0, scroll_};
    if (!source_) return;
    const float viewTop = scroll_, viewBottom = scroll_ + ViewportHeight();
    // Strict on both sides, so a row that only touches an edge stays hidden: with rows of 50, no
    // spacing, a viewport of 100 and an offset of 50, rows 1 and 2 are in view.
    auto inView = [&](int row) { return tops_[row] + heights_[row] > viewTop && tops_[row] < viewBottom; };

    // Hand back the views that left first, so the rows coming in can take them.
    for (auto it = shown_.begin(); it != shown_.end();) {
        Node* view = it->second.Get();
        if (view && inView(it->first)) {
            ++it;
            continue;
        }
        if (view) Recycle(*view);
        it = shown_.erase(it);
    }
    std::erase_if(pool_, [](const Weak<Node>& view) { return !view; });
    for (int row = 0; row < static_cast<int>(tops_.size()); ++row) {
        // A row that stayed in view is not filled again; Reload forces that by emptying shown_.
        if (!inView(row) || shown_.count(row)) continue;
        Node* reuse = nullptr;
        if (!pool_.empty()) {
            reuse = pool_.back().Get();
            pool_.pop_back();
        }
        Node& view = source_->ViewForRow(row, reuse, content);
        if (reuse && reuse != &view) pool_.emplace_back(reuse);
        if (view.Parent() != &content) view.SetParent(&content);
        view.rect.anchorMin = {0, 1};
        view.rect.anchorMax = {1, 1};
        view.rect.pivot = {0.5f, 1};
        view.rect.anchoredPosition = {0, -tops_[row]};
        view.rect.sizeDelta = {0, heights_[row]};
        view.SetActive(true);
        shown_[row] = Weak<Node>(&view);
    }
    // Going through the map in row order and moving each view to the end leaves them in row order,
    // after the hidden ones.
    for (auto& [row, view] : shown_) view->SetAsLastSibling();
}

}  // namespace engine
