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
    float mytime = 0;

    bool START() const { return start; }
    void SetSTART(bool on);
    // One fill of `value` seconds, from empty.
    void Init(float value);

    void Awake() override;
    void Start() override;
    void Update(float dt) override;

  private:
    bool start = false;
};
