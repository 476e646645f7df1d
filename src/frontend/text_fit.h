#pragma once
// How a label's text fills its box: on one line, or broken onto two at a space when that
// keeps it larger, and shrunk only as far as it must. A caption too long for one line
// then reads on two lines at its own size instead of on one line in tiny letters.
#include <functional>
#include <string>
#include <string_view>

namespace frontend {

struct TextFit {
    std::string text;  // the text with a line break where it breaks
    float scale = 1;   // of the font size, at most 1
};

// `width` measures one line at the full size; `lineHeight` is one line's height at it.
// The text may rise a fifth above the box's height, as a label's glyphs do.
TextFit FitText(const std::string& text, float boxWidth, float boxHeight, float lineHeight,
                const std::function<float(std::string_view line)>& width);

}  // namespace frontend
