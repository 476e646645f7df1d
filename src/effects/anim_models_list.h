#pragma once
// The registry of creature models: one template per product id, the first the fallback.
#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {
class Node;
}
class AppDelegate;
class ProductData;

class AnimModelsList final : public engine::Component {
  public:
    static inline AnimModelsList* Instance = nullptr;

    std::vector<engine::Node*> animModels;
    engine::Node* productHolder = nullptr;
    AppDelegate* appDelegate = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // A world that ends frees its objects without OnDestroy.
    ~AnimModelsList() override { OnDestroy(); }

    // Procedural templates for these ids, in this order, kept inactive below the registry.
    void BuildTemplates(const std::vector<int>& productIds);
    // One per catalogue creature, the start creature first.
    void BuildCatalogueTemplates();
    // The game's registry builds its catalogue templates when first asked for a model,
    // once the player's catalogue is loaded (the domain is drawn at start-up).
    bool buildsFromCatalogue = false;

    engine::Node* GetProductModel(const std::string& productid) const;
    int GetProductId(int productId) const;
    static float AgeScale(int myAgelevel);
    static void SetAnimScale(engine::Node& animObject, int myAgelevel);
    engine::Node& SetPlayerTexture(engine::Node& animObject, int productId, int myAgelevel) const;
    // Null only when the registry holds no template at all.
    engine::Node* GetAnimObject(int productId, int myAgelevel, bool isProductHolder, engine::Node* parent = nullptr);
    engine::Node* GetAnimObject(const ProductData& productData, bool isProductHolder);
    engine::Node* GetRunningAnimObject(bool isProductHolder);
    int GetRunningProductLevel() const;
    int GetMaxProductLevel() const;

  private:
    const ProductData* RunningProduct() const;
    engine::Node* templates_ = nullptr;
};
