/*
 * Checks the node tree: finding components by class, finding nodes by path, moving them between
 * parents, cloning them, and weak references to them. Most tests build a small tree under a
 * World's root; the clone and weak reference tests use nodes outside any world, which shows that
 * these work without one. References returned by AddChild and AddComponent are compared by
 * address, so a test can tell the very object from an equal one.
 */
#include "engine/node.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/behaviour.h"
#include "engine/world.h"

namespace {

using engine::Node;

// Carries a value so that a clone can be checked for its content and for being separate from its
// source.
struct Tag : engine::Cloneable<Tag> {
    int value = 0;
};

// Derives from Component without Cloneable, so a node that has it cannot be cloned.
struct NotATemplate : engine::Component {};

struct Sealed final : engine::Cloneable<Sealed> {};
struct SealedBehaviour final : engine::Cloneable<SealedBehaviour, engine::Behaviour> {};
// Adds no Cloneable of its own, yet must be found both as Derived and as Tag.
struct Derived : Tag {};

// Components are found by their own class and by any class they derive from, whichever
// way a component names its kind.
TEST(NodeTest, GetComponentFindsEachComponentByItsClassAndItsBases) {
    engine::World world;
    Node& node = world.Root().AddChild("Node");
    auto& tag = node.AddComponent<Tag>();
    auto& sealed = node.AddComponent<Sealed>();
    auto& behaviour = node.AddComponent<SealedBehaviour>();
    auto& derived = node.AddComponent<Derived>();
    EXPECT_EQ(node.GetComponent<Sealed>(), &sealed);
    EXPECT_EQ(node.GetComponent<SealedBehaviour>(), &behaviour);
    EXPECT_EQ(node.GetComponent<engine::Behaviour>(), &behaviour) << "a base of a sealed class";
    EXPECT_EQ(node.GetComponent<Tag>(), &tag) << "the first of two that are tags";
    EXPECT_EQ(node.GetComponent<Derived>(), &derived);
    EXPECT_EQ(node.GetComponent<NotATemplate>(), nullptr);
    EXPECT_EQ(world.Root().AddChild("Other").GetComponent<Sealed>(), nullptr);
}

TEST(NodeTest, PathsFindAndActiveInHierarchy) {
    engine::World world;
    Node& canvas = world.Root().AddChild("Canvas");
    Node& panel = canvas.AddChild("Panel");
    Node& button = panel.AddChild("Button");
    Node& label = button.AddChild("Label");

    // The path starts below the root, whose name is left out, and World's Find takes the same
    // form.
    EXPECT_EQ(label.Path(), "Canvas/Panel/Button/Label");
    EXPECT_EQ(world.Find("Canvas/Panel/Button"), &button);
    EXPECT_EQ(canvas.Find("Panel/Button/Label"), &label);
    EXPECT_EQ(canvas.Find("Panel/Missing"), nullptr);
    // The trailing slash asks for a child with an empty name, and there is none.
    EXPECT_EQ(canvas.Find("Panel/"), nullptr);
    EXPECT_EQ(canvas.FindDeep("Label"), &label);
    EXPECT_EQ(canvas.Child("Button"), nullptr) << "Child looks only one level down";
    EXPECT_EQ(label.GetWorld(), &world);

    panel.SetActive(false);
    // ActiveSelf is the node's own flag; ActiveInHierarchy also needs every ancestor to be active.
    EXPECT_TRUE(label.ActiveSelf());
    EXPECT_FALSE(label.ActiveInHierarchy());
    EXPECT_TRUE(canvas.ActiveInHierarchy());
}

TEST(NodeTest, SetParentKeepsPlacementAndSiblingOrderMoves) {
    engine::World world;
    Node& a = world.Root().AddChild("a");
    Node& b = world.Root().AddChild("b");
    Node& c = world.Root().AddChild("c");
    a.rect.anchoredPosition = {10, 20};

    a.SetParent(&b);
    EXPECT_EQ(a.Parent(), &b);
    EXPECT_EQ(a.Path(), "b/a");
    // The position is kept as plain numbers and not recomputed for the new parent.
    EXPECT_EQ(a.rect.anchoredPosition, (engine::Vec2{10, 20}));
    // With a gone from the root, b moves from 1 to 0 and c from 2 to 1.
    EXPECT_EQ(b.SiblingIndex(), 0);
    EXPECT_EQ(c.SiblingIndex(), 1);

    b.SetAsLastSibling();
    EXPECT_EQ(world.Root().Children().back().get(), &b);
    EXPECT_EQ(c.SiblingIndex(), 0);

    b.SetParent(&a);  // into its own child: refused
    EXPECT_EQ(b.Parent(), &world.Root());
    a.SetParent(nullptr);  // back to the scene root
    EXPECT_EQ(a.Parent(), &world.Root());
}

TEST(NodeTest, CloneIsADeepCopyWithComponents) {
    Node templ("Row");
    templ.rect.sizeDelta = {300, 80};
    templ.AddComponent<Tag>().value = 7;
    Node& icon = templ.AddChild("Icon");
    icon.AddComponent<Tag>().value = 9;
    icon.SetActive(false);

    auto copy = templ.Clone();
    ASSERT_NE(copy->Child("Icon"), nullptr);
    Node& copiedIcon = *copy->Child("Icon");
    EXPECT_NE(&copiedIcon, &icon);
    EXPECT_EQ(copy->rect.sizeDelta, (engine::Vec2{300, 80}));
    EXPECT_FALSE(copiedIcon.ActiveSelf());
    EXPECT_EQ(copiedIcon.Parent(), copy.get());

    Tag* tag = copiedIcon.GetComponent<Tag>();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->value, 9);
    // The copied component must point to its new node, not to the template's.
    EXPECT_EQ(&tag->GetNode(), &copiedIcon);
    tag->value = 1;
    EXPECT_EQ(icon.GetComponent<Tag>()->value, 9) << "the template is untouched";
    // The search begins at the node itself, so it finds the 7 there before the icon's value.
    EXPECT_EQ(copy->GetComponentInChildren<Tag>()->value, 7);

    // A single component that cannot be cloned makes the whole clone fail.
    templ.AddComponent<NotATemplate>();
    EXPECT_THROW(templ.Clone(), std::logic_error);
}

TEST(NodeTest, WeakReferenceEndsWithTheNode) {
    auto owner = std::make_unique<Node>("owner");
    engine::Weak<Node> weak(owner.get());
    EXPECT_EQ(weak.Get(), owner.get());
    owner.reset();
    EXPECT_EQ(weak.Get(), nullptr);
}

}  // namespace
