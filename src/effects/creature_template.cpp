#include "effects/creature_template.h"

#include "effects/animate_projector.h"
#include "effects/material_glow.h"
#include "effects/material_renderer.h"
#include "effects/projector.h"
#include "effects/scale_character_effect.h"
#include "engine/node.h"
#include "engine/ui.h"

std::string CreaturePicture(int productId) { return "dragon_" + std::to_string(productId); }

engine::Node& BuildCreatureTemplate(engine::Node& parent, int productId) {
    const std::string id = std::to_string(productId);
    engine::Node& model = parent.AddChild(id);
    model.rect.sizeDelta = {220, 200};
    model.AddComponent<engine::Animator>();

    // First child: the age scale applies to it, and its name picks the glow.
    engine::Node& body = model.AddChild(id + "_body");
    body.rect.anchorMin = {0, 0};
    body.rect.anchorMax = {1, 1};
    body.rect.sizeDelta = {0, 0};
    auto& image = body.AddComponent<engine::Image>();
    image.picture = CreaturePicture(productId);
    body.AddComponent<MaterialRenderer>();
    body.AddComponent<MaterialGlow>();

    // Sparks where the pick strikes while the creature mines; they keep in proportion to
    // the body as its age scale changes it.
    engine::Node& spark = model.AddChild("AttackSpark");
    spark.rect.sizeDelta = {70, 70};
    spark.rect.anchoredPosition = {95, -10};
    spark.AddComponent<engine::Image>().picture = "attack_spark";
    body.AddComponent<ScaleCharacterEffect>().allEffect = {&spark};

    engine::Node& shadow = model.AddChild("Shadow");
    shadow.rect.anchorMin = shadow.rect.anchorMax = {0.5f, 0};
    shadow.rect.sizeDelta = {180, 40};
    shadow.rect.anchoredPosition = {0, 4};
    shadow.SetAsLastSibling();
    shadow.AddComponent<Projector>();
    auto& flipBook = shadow.AddComponent<AnimateProjector>();
    flipBook.fps = 8;
    flipBook.frames = {"shadow_0", "shadow_1", "shadow_2", "shadow_3"};
    return model;
}
