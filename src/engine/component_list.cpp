/*
 * Maintains a call list in tree order while the calls themselves may change it. Outside a pass,
 * joining and leaving edit the items directly. During a pass, leavers become null gaps and joiners
 * wait in a second list, so the running loop's indexes stay valid; settling when the outermost
 * pass ends merges both.
 */
#include "engine/component_list.h"

#include <algorithm>
#include <utility>

#include "engine/component.h"
#include "engine/node.h"

namespace engine {

namespace {
// Added to sibling indexes so that a step into a child sorts after any component index on the same
// level.
constexpr std::int64_t kChild = std::int64_t{1} << 32;
}  // namespace

TreeOrderKey KeyInTree(const Component& c) {
    TreeOrderKey key;
    const Node& node = c.GetNode();
    const auto& own = node.Components();
    const auto at = std::find_if(own.begin(), own.end(), [&](const auto& p) { return p.get() == &c; });
    key.push_back(at - own.begin());
    // Built from the component up to the root, then reversed. Component 2 on the root's first
    // child gets {kChild + 0, 2}, which sorts after the root's own component 5 with {5}.
    for (const Node* n = &node; n->Parent(); n = n->Parent()) key.push_back(kChild + n->SiblingIndex());
    std::reverse(key.begin(), key.end());
    return key;
}

bool ComponentList::Contains(const Component& c) const { return (c.listing_.lists & bit_) != 0; }

void ComponentList::Add(Component& c) {
    if (Contains(c)) return;
    c.listing_.lists |= bit_;
    ++count_;
    if (passes_ > 0)
        joining_.push_back(&c);
    else
        Insert(c);
}

void ComponentList::Remove(Component& c) {
    if (!Contains(c)) return;
    c.listing_.lists &= static_cast<std::uint8_t>(~bit_);
    --count_;
    // One that joined during this pass is not in items_ yet, so it can be erased without leaving a
    // gap.
    if (auto it = std::find(joining_.begin(), joining_.end(), &c); it != joining_.end()) {
        joining_.erase(it);
        return;
    }
    auto it = std::find(items_.begin(), items_.end(), &c);
    if (it == items_.end()) return;
    if (passes_ > 0) {
        *it = nullptr;
        gaps_ = true;
    } else {
        items_.erase(it);
    }
}

bool ComponentList::AnyWithFrameWork() const {
    const auto busy = [](const Component* c) { return c && c->Enabled() && c->HasFrameWork(); };
    return std::any_of(items_.begin(), items_.end(), busy) || std::any_of(joining_.begin(), joining_.end(), busy);
}

void ComponentList::Clear() {
    for (Component* c : items_)
        if (c) c->listing_.lists &= static_cast<std::uint8_t>(~bit_);
    for (Component* c : joining_) c->listing_.lists &= static_cast<std::uint8_t>(~bit_);
    items_.clear();
    joining_.clear();
    count_ = 0;
}

// Reads every item it compares through its pointer, so items_ must hold no nulls here.
void ComponentList::Insert(Component& c) {
    if (items_.empty()) {
        items_.push_back(&c);
        return;
    }
    const TreeOrderKey key = KeyInTree(c);
    // Components mostly join at the end of the tree (new nodes are last children).
    if (KeyInTree(*items_.back()) < key) {
        items_.push_back(&c);
        return;
    }
    const auto at = std::lower_bound(items_.begin(), items_.end(), key,
                                     [](const Component* item, const TreeOrderKey& k) { return KeyInTree(*item) < k; });
    items_.insert(at, &c);
}

void ComponentList::Settle() {
    if (!gaps_ && !unordered_ && joining_.empty()) return;
    // Gaps go first, because both the sort and Insert dereference the items.
    if (gaps_) {
        std::erase(items_, nullptr);
        gaps_ = false;
    }
    if (unordered_) {
        // Each key is computed once up front, since KeyInTree walks to the root and a sort
        // compares items many times.
        std::vector<std::pair<TreeOrderKey, Component*>> keyed;
        keyed.reserve(items_.size());
        for (Component* c : items_) keyed.emplace_back(KeyInTree(*c), c);
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < keyed.size(); ++i) items_[i] = keyed[i].second;
        unordered_ = false;
    }
    auto joining = std::move(joining_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    joining_.clear();
    for (Component* c : joining) Insert(*c);
}

}  // namespace engine
