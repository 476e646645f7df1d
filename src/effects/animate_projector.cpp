/*
 * Turns game time into a frame of a repeating picture list. Start finds the projector and begins
 * the step count, and Update calls Show only when the step has changed.
 */
#include "effects/animate_projector.h"

#include "effects/projector.h"
#include "engine/node.h"
#include "engine/world.h"

void AnimateProjector::Start() {
    projector = GetNode().GetComponent<Projector>();
    // With no projector or no frames there is nothing to show (and no modulo by zero).
    if (!projector || frames.empty() || fps <= 0) return;
    steps_ = engine::Periods(GetWorld()->Clock().Time(), 1.0 / fps);
    Show(0);
}

void AnimateProjector::Update(float) {
    if (!steps_.Running()) return;
    const std::int64_t step = steps_.At(GetWorld()->Clock().Time());
    if (step != shown_) Show(step);
}

void AnimateProjector::Show(std::int64_t step) {
    shown_ = step;
    const auto count = static_cast<std::int64_t>(frames.size());
    const auto frame = static_cast<std::size_t>(step % count);
    projector->material.SetTexture("_ShadowTex", frames[frame]);
    // FrameIndex holds the frame that comes next: with four frames, step 3 shows frame 3 and
    // leaves 0 here.
    FrameIndex = static_cast<int>((step + 1) % count);
}
