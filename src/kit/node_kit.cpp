/*
 * Builds common pieces of a node tree from two bases: Box places a child of fixed size and Fill
 * stretches one over its parent. The other helpers add images, labels, buttons or a progress bar
 * to such nodes, and return the part a caller is likely to go on setting up.
 */
#include "kit/node_kit.h"

#include "kit/progress_bar.h"

namespace node_kit {

engine::Node& Box(engine::Node& parent, std::string name, engine::Vec2 position, engine::Vec2 size) {
    engine::Node& node = parent.AddChild(std::move(name));
    node.rect.anchoredPosition = position;
    node.rect.sizeDelta = size;
    return node;
}

engine::Node& Fill(engine::Node& parent, std::string name) {
    engine::Node& node = parent.AddChild(std::move(name));
    // Anchors on opposite corners with no size of its own make the node follow its parent's size.
    node.rect.anchorMin = {0, 0};
    node.rect.anchorMax = {1, 1};
    node.rect.sizeDelta = {0, 0};
    return node;
}

engine::Image& Picture(engine::Node& node, std::string picture, engine::Color color) {
    auto& image = node.AddComponent<engine::Image>();
    image.picture = std::move(picture);
    image.color = color;
    return image;
}

engine::Label& Text(engine::Node& parent, std::string name, std::string text, engine::Vec2 position, engine::Vec2 size,
                    float fontSize) {
    auto& label = Box(parent, std::move(name), position, size).AddComponent<engine::Label>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    return label;
}

engine::Button& Button(engine::Node& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                       std::string caption) {
    // The name is copied here, not moved, because the picture's name is built from it next: "Play"
    // gives "button_Play".
    engine::Node& node = Box(parent, name, position, size);
    Picture(node, "button_" + name);
    // Clear of the rounded edges: a long word is drawn smaller rather than over them.
    constexpr float kCaptionMargin = 10;
    // The margin comes off both sides, so a button 200 wide has a label 180 wide.
    if (!caption.empty()) Text(node, "Text", std::move(caption), {0, 0}, {size.x - 2 * kCaptionMargin, size.y}, 30);
    return node.AddComponent<engine::Button>();
}

engine::Node& Arrow(engine::Node& parent, engine::Vec2 position) {
    engine::Node& arrow = Box(parent, "Arrow", position, {80, 80});
    Picture(arrow, "arrow");
    // Starts hidden; the caller activates it when there is something to point at.
    arrow.SetActive(false);
    return arrow;
}

engine::Node& Bar(engine::Node& parent, std::string name, engine::Vec2 position, engine::Vec2 size) {
    engine::Node& bar = Box(parent, std::move(name), position, size);
    Picture(bar, "bar_back", engine::Color::FromBytes(40, 40, 40));
    // The name "Fill" is what ProgressBar::Awake looks up. Both images are made before the
    // component is added, so they are there whenever Awake runs.
    auto& fill = Picture(Fill(bar, "Fill"), "bar_fill", engine::Color::FromBytes(90, 220, 90));
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.fillAmount = 0;
    bar.AddComponent<ProgressBar>();
    return bar;
}

}  // namespace node_kit
