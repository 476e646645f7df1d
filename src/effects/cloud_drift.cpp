/*
 * Places the cloud on a straight line between its leg's start and target edge, by the share of the
 * leg's time that has passed.
 */
#include "effects/cloud_drift.h"

#include "engine/node.h"
#include "engine/random.h"
#include "engine/world.h"

void CloudDrift::Begin(bool leftwards) {
    leftwards_ = leftwards;
    fromX_ = GetNode().transform.localPosition.x;
    DrawLeg(GetWorld()->Clock().Time());
}

void CloudDrift::DrawLeg(double from) {
    legStart_ = from;
    legEnd_ = from + engine::Random::Cosmetic().Range(shortest, longest + 1);
}

void CloudDrift::Update(float) {
    const double now = GetWorld()->Clock().Time();
    // After a long wait, the legs it would have flown meanwhile, each from its edge.
    while (now >= legEnd_) {
        // Target() still gives the edge just reached; flipping the direction first would start the
        // new leg at the opposite edge.
        fromX_ = Target();
        leftwards_ = !leftwards_;
        DrawLeg(legEnd_);
    }
    const double done = (now - legStart_) / (legEnd_ - legStart_);
    GetNode().transform.localPosition.x = fromX_ + (Target() - fromX_) * static_cast<float>(done);
}
