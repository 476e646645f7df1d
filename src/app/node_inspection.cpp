/*
 * Turns one node into a JSON object without changing it. Transform and anchors are there for every
 * node, while picture, emission, texture, shadow, field of view and animator state appear only
 * when the node has the component that holds them. Vectors, colours and the camera angle are
 * rounded on the way out.
 */
#include "app/node_inspection.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "effects/camera.h"
#include "effects/material_renderer.h"
#include "effects/projector.h"
#include "engine/node.h"
#include "engine/ui.h"

namespace {

// Ten-thousandths are plenty, and keep float noise out of the answer.
double Round(float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; }
// Plain numbers in braces become a JSON array in x, y, z order. A float 0.1, which widens to
// 0.10000000149, is scaled to about 1000.00001, rounded to 1000 and goes out as 0.1.
nlohmann::json Json(const engine::Vec3& v) { return {Round(v.x), Round(v.y), Round(v.z)}; }
nlohmann::json Json(const engine::Vec2& v) { return {Round(v.x), Round(v.y)}; }
nlohmann::json Json(const Vec4& v) { return {Round(v.x), Round(v.y), Round(v.z), Round(v.w)}; }

// The component's class name as written in the code ("Tolvo::NotchFix", "ZureWheelRotator").
std::string ClassName(const engine::Component& component) {
    // Through a reference to a polymorphic type, typeid gives the class of the actual object, not
    // Component.
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it must go back through free and not
    // delete. On failure the mangled name is answered instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : mangled;
}

}  // namespace

nlohmann::json InspectNode(const engine::Node& node) {
    const auto& t = node.transform;
    nlohmann::json answer = {
        {"ok", true},
        {"active", node.ActiveSelf()},
        {"shown", node.ActiveInHierarchy()},
        {"position", Json(t.localPosition)},
        {"rotation", Json(t.localEuler)},
        {"scale", Json(t.localScale)},
        {"anchorMin", Json(node.rect.anchorMin)},
        {"anchorMax", Json(node.rect.anchorMax)},
    };
    auto components = nlohmann::json::array();
    for (const auto& component : node.Components()) components.push_back(ClassName(*component));
    answer["components"] = components;
    if (auto* image = node.GetComponent<engine::Image>()) answer["picture"] = image->picture;
    if (auto* renderer = node.GetComponent<MaterialRenderer>()) {
        answer["emission"] = Json(renderer->material.GetColor("_EmissionColor"));
        // A texture key is present only when the material has one set, so a script must allow for
        // its absence.
        if (auto texture = renderer->material.GetTexture("_MainTex")) answer["texture"] = *texture;
    }
    if (auto* projector = node.GetComponent<Projector>())
        if (auto shadow = projector->material.GetTexture("_ShadowTex")) answer["shadow"] = *shadow;
    if (auto* camera = node.GetComponent<Camera>()) answer["fieldOfView"] = Round(camera->fieldOfView);
    if (auto* animator = node.GetComponent<engine::Animator>()) answer["animatorState"] = animator->CurrentState();
    return answer;
}
