#include "frontend/text_fit.h"

#include <algorithm>

namespace frontend {

namespace {

constexpr float kHeightRoom = 1.2f;      // glyphs may rise a fifth above the box
constexpr float kWorthBreaking = 1.05f;  // two lines only when they are clearly larger

// The scale at which lines of these widths fit the box.
float ScaleFor(float widest, int lines, float boxWidth, float boxHeight, float lineHeight) {
    float scale = 1;
    if (boxWidth > 2 && widest > boxWidth) scale = boxWidth / widest;
    const float height = lineHeight * static_cast<float>(lines);
    if (boxHeight > 2 && height > boxHeight * kHeightRoom) scale = std::min(scale, boxHeight * kHeightRoom / height);
    return scale;
}

}  // namespace

TextFit FitText(const std::string& text, float boxWidth, float boxHeight, float lineHeight,
                const std::function<float(std::string_view line)>& width) {
    // Line breaks of its own are kept as they are.
    if (text.find('\n') != std::string::npos) {
        float widest = 0;
        int lines = 0;
        for (std::size_t start = 0; start <= text.size(); ++lines) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            widest = std::max(widest, width(std::string_view(text).substr(start, end - start)));
            start = end + 1;
        }
        return {text, ScaleFor(widest, lines, boxWidth, boxHeight, lineHeight)};
    }
    TextFit best{text, ScaleFor(width(text), 1, boxWidth, boxHeight, lineHeight)};
    if (best.scale >= 0.98f) return best;
    const std::string_view all(text);
    float twoLines = 0;
    std::size_t breakAt = std::string::npos;
    for (std::size_t space = text.find(' '); space != std::string::npos; space = text.find(' ', space + 1)) {
        const float widest = std::max(width(all.substr(0, space)), width(all.substr(space + 1)));
        const float scale = ScaleFor(widest, 2, boxWidth, boxHeight, lineHeight);
        if (scale > twoLines) twoLines = scale, breakAt = space;
    }
    if (breakAt != std::string::npos && twoLines > best.scale * kWorthBreaking)
        best = {text.substr(0, breakAt) + "\n" + text.substr(breakAt + 1), twoLines};
    return best;
}

}  // namespace frontend
