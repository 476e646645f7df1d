/*
 * Finds the material of an object or of a part below it and writes a scaled glow colour there;
 * without a renderer nothing is written.
 */
#include "effects/emission.h"

#include "effects/material_renderer.h"
#include "engine/node.h"

Material* MaterialOf(engine::Node& object) {
    auto* renderer = object.GetComponentInChildren<MaterialRenderer>();
    return renderer ? &renderer->material : nullptr;
}

void SetEmission(engine::Node& object, Vec4 base, int intensity) {
    if (Material* material = MaterialOf(object)) {
        const auto i = static_cast<float>(intensity);
        material->SetColor(EmissionColor, {base.x * i, base.y * i, base.z * i, 0});
    }
}
