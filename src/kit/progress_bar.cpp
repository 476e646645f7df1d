#include "kit/progress_bar.h"

#include <algorithm>

#include "engine/math.h"
#include "engine/node.h"

void ProgressBar::Awake() {
    // A copy from a template must point at its own images, never the template's.
    bg = GetNode().GetComponent<engine::Image>();
    engine::Node* fill = GetNode().Child("Fill");
    fg = fill ? fill->GetComponent<engine::Image>() : nullptr;
}

void ProgressBar::Start() { SetSTART(false); }

void ProgressBar::SetSTART(bool on) {
    start = on;
    GetNode().SetActive(on);
}

void ProgressBar::Init(float value) {
    timer = value;
    SetSTART(true);
}

void ProgressBar::Update(float dt) {
    if (start) {
        mytime += dt;
        if (fg) fg->fillAmount = engine::Lerp(0.0f, 1.0f, std::clamp(mytime / timer, 0.0f, 1.0f));
    }
    if (!(timer > mytime)) {
        SetSTART(false);
        mytime = 0;
    }
}
