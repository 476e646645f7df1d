#include "kit/progress_bar.h"

#include <algorithm>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/world.h"

void ProgressBar::Awake() {
    // A copy from a template must point at its own images, never the template's.
    bg = GetNode().GetComponent<engine::Image>();
    engine::Node* fill = GetNode().Child("Fill");
    fg = fill ? fill->GetComponent<engine::Image>() : nullptr;
}

// Hidden until its first fill; a fill begun before the first frame stays.
void ProgressBar::Start() {
    if (!start) SetSTART(false);
}

void ProgressBar::SetSTART(bool on) {
    start = on;
    GetNode().SetActive(on);
}

// Each fill starts empty: a bar restarted as it completes (a floor mines once a second)
// would otherwise run out at once and stay hidden until the next restart.
void ProgressBar::Init(float value) {
    const double now = Now();
    if (!start || !(now - startedAt < timer)) startedAt = now;
    timer = value;
    mytime = 0;
    SetSTART(true);
}

double ProgressBar::Now() const {
    const engine::World* world = GetWorld();
    return world ? world->Clock().Time() : 0;
}

void ProgressBar::Update(float) {
    if (start) {
        mytime = static_cast<float>(Now() - startedAt);
        if (fg) fg->fillAmount = engine::Lerp(0.0f, 1.0f, std::clamp(mytime / timer, 0.0f, 1.0f));
    }
    if (!(timer > mytime)) {
        SetSTART(false);
        mytime = 0;
    }
}
