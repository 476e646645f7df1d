#pragma once
// The small timed fill bar of the floors, the elevator and the cart. The bar's own node
// carries the background image; its child "Fill" the fill image.
#include "engine/component.h"
#include "engine/ui.h"

class ProgressBar final : public engine::Cloneable<ProgressBar> {
  public:
    engine::Image* bg = nullptr;
    engine::Image* fg = nullptr;
    float timer = 1;
    float mytime = 0;  // the running fill's time, as of the last drawn frame

    bool START() const { return start; }
    void SetSTART(bool on);
    // One fill of `value` seconds, from empty.
    void Init(float value);

    void Awake() override;
    void Start() override;
    // The fill follows the game time since it began and the bar hides when it is full;
    // nothing but drawing depends on either.
    void Update(float dt) override;
    bool DrawingOnly() const override { return true; }

  private:
    double Now() const;
    bool start = false;
    double startedAt = 0;
};
