#pragma once
// A vertical viewport over its node's children that keeps every child: the owner says
// how tall the content is, the area keeps an offset within it. The children keep their
// own placement; whoever draws or hit-tests them shifts them up by the offset.
#include "engine/component.h"

namespace engine {

class ScrollArea final : public Component {
  public:
    float ScrollPosition() const { return scroll_; }  // 0 shows the content's top
    void SetScrollPosition(float position);           // clamped to the content
    void ScrollBy(float delta);                       // positive shows lower content

    float ContentHeight() const { return contentHeight_; }
    void SetContentHeight(float height);  // keeps the offset within the new content
    float ViewportHeight() const;         // the node's rect height
    float MaxScroll() const;

    // How far above the viewport's top the children may still show while the content is
    // at its top (something parked just above the viewport); the band closes as the
    // content scrolls up.
    float Overhang() const { return overhang_; }
    void SetOverhang(float overhang);
    float ShownAboveTop() const;

  private:
    float scroll_ = 0;
    float overhang_ = 0;
    float contentHeight_ = 0;
};

}  // namespace engine
