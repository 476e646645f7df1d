#include "effects/animate_projector.h"

#include "effects/projector.h"
#include "engine/node.h"

void AnimateProjector::Start() {
    projector = GetNode().GetComponent<Projector>();
    // With no projector or no frames there is nothing to show (and no modulo by zero).
    if (!projector || frames.empty() || fps <= 0) return;
    NextFrame();
    StartCoroutine(Play(), "Play");
}

void AnimateProjector::NextFrame() {
    const int count = static_cast<int>(frames.size());
    if (FrameIndex < 0 || FrameIndex >= count) FrameIndex = 0;
    projector->material.SetTexture("_ShadowTex", frames[static_cast<std::size_t>(FrameIndex)]);
    FrameIndex = (FrameIndex + 1) % count;
}

engine::Task AnimateProjector::Play() {
    for (;;) {
        co_await engine::WaitSeconds{1.0 / fps};
        NextFrame();
    }
}
