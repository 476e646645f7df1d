/*
 * Keeps inactive creature templates named by product id and hands out textured, scaled copies of
 * them. A request looks up the template by name, instantiates it below the chosen parent, then
 * sets the age texture and size on the copy, so the templates stay unchanged. The running creature
 * is found through the selected-product preference and the hub's list of owned products. The order
 * of animModels matters, since its first entry stands in for unknown ids.
 */
#include "effects/anim_models_list.h"

#include <algorithm>

#include "core/app_delegate.h"
#include "core/constants.h"
#include "effects/creature_template.h"
#include "effects/material_renderer.h"
#include "effects/objects.h"
#include "engine/node.h"
#include "engine/prefs.h"
#include "engine/scene_instance.h"
#include "engine/world.h"
#include "model/product_data.h"
#include "store/my_product.h"
#include "store/product_info.h"

void AnimModelsList::Awake() {
    // An object that fails to claim the instance stops here with appDelegate unset, which is why
    // other methods fall back to sharedManager.
    if (!engine::ClaimInstance(Instance, *this)) return;
    appDelegate = &AppDelegate::sharedManager();
}

void AnimModelsList::Start() {
    // A holder assigned beforehand is kept; the search by name only fills a gap.
    if (!productHolder)
        if (engine::World* world = GetWorld()) productHolder = world->Root().FindDeep("ProductHolder");
}

void AnimModelsList::OnDestroy() { engine::ReleaseInstance(Instance, *this); }

void AnimModelsList::BuildTemplates(const std::vector<int>& productIds) {
    if (!templates_) {
        // Inactive, so the templates neither run nor show; their copies are active.
        templates_ = &GetNode().AddChild("Templates");
        templates_->SetActive(false);
    }
    // Appends without looking for duplicates, so repeated calls add to the list. Lookups take the
    // first match.
    for (int id : productIds) animModels.push_back(&BuildCreatureTemplate(*templates_, id));
}

void AnimModelsList::BuildCatalogueTemplates() {
    AppDelegate& hub = appDelegate ? *appDelegate : AppDelegate::sharedManager();
    // The start creature goes in first to become the fallback, and the search below keeps it from
    // being added twice. With start id 5 and a catalogue of 3, 5, 7 the order is 5, 3, 7.
    std::vector<int> ids{hub.startProductId};
    for (const auto& info : DBProductInfo::GetAllProductInfo())
        if (info && std::find(ids.begin(), ids.end(), info->productid) == ids.end()) ids.push_back(info->productid);
    BuildTemplates(ids);
}

engine::Node* AnimModelsList::GetProductModel(const std::string& productid) const {
    for (engine::Node* model : animModels)
        if (model && model->Name() == productid) return model;
    return animModels.empty() ? nullptr : animModels.front();
}

// Returns the id itself if a template carries it, otherwise the start id. In a list built from the
// catalogue this agrees with the model GetProductModel falls back to, so shape and texture belong
// to the same creature.
int AnimModelsList::GetProductId(int productId) const {
    const std::string name = std::to_string(productId);
    for (engine::Node* model : animModels)
        if (model && model->Name() == name) return productId;
    return (appDelegate ? *appDelegate : AppDelegate::sharedManager()).startProductId;
}

// Stages 1, 4 and 7 are Baby, Adult and Old in the Age enumeration; the X and Y stages between
// them keep full size.
float AnimModelsList::AgeScale(int myAgelevel) {
    switch (myAgelevel) {
        case 1: return 0.75f;
        case 4: return 0.9f;
        case 7: return 1.05f;
        default: return 1.0f;
    }
}

void AnimModelsList::SetAnimScale(engine::Node& animObject, int myAgelevel) {
    if (animObject.Children().empty()) return;
    const float s = AgeScale(myAgelevel);
    // Scales the first child and not the root, leaving the root's own scale free for whoever
    // places the copy.
    animObject.Children().front()->transform.localScale = {s, s, s};
}

engine::Node& AnimModelsList::SetPlayerTexture(engine::Node& animObject, int productId, int myAgelevel) const {
    const std::string id = std::to_string(GetProductId(productId));
    const std::string path = Constants::folderResourcesAnimal + id + "/" + id + Objects::ProductAgeSuffix(myAgelevel);
    // A model without a renderer skips the texture but is still scaled.
    if (auto* renderer = animObject.GetComponentInChildren<MaterialRenderer>())
        renderer->material.SetTexture("_MainTex", path);
    SetAnimScale(animObject, myAgelevel);
    return animObject;
}

engine::Node* AnimModelsList::GetAnimObject(int productId, int myAgelevel, bool isProductHolder, engine::Node* parent) {
    // Built on the first request only: once the list holds a template this is skipped, so later
    // catalogue changes are not picked up here.
    if (animModels.empty() && buildsFromCatalogue) BuildCatalogueTemplates();
    const engine::Node* model = GetProductModel(std::to_string(productId));
    engine::World* world = GetWorld();
    if (!model || !world) return nullptr;
    // The parent argument counts only when isProductHolder is false.
    engine::Node* under = isProductHolder ? productHolder : parent;
    engine::Node& copy = world->Instantiate(*model, under);
    return &SetPlayerTexture(copy, productId, myAgelevel);
}

engine::Node* AnimModelsList::GetAnimObject(const ProductData& productData, bool isProductHolder) {
    if (!productData.myProduct) return nullptr;
    const DBMyProduct& row = *productData.myProduct;
    return GetAnimObject(row.productid, Objects::ProductAgeLevel(row), isProductHolder);
}

// Picks the owned product whose id matches the stored selection, or the first owned one if none
// does. The result is a borrowed pointer into the hub's list and can be null, so callers test it.
const ProductData* AnimModelsList::RunningProduct() const {
    const auto& owned = (appDelegate ? *appDelegate : AppDelegate::sharedManager()).allProductData;
    const int selected = engine::Prefs::GetInt(Constants::SelectedProdcutId, 0);
    for (const auto& product : owned)
        if (product && product->myProduct && product->myProduct->productid == selected) return product.get();
    return owned.empty() ? nullptr : owned.front().get();
}

engine::Node* AnimModelsList::GetRunningAnimObject(bool isProductHolder) {
    const ProductData* running = RunningProduct();
    return running ? GetAnimObject(*running, isProductHolder) : nullptr;
}

int AnimModelsList::GetRunningProductLevel() const {
    const ProductData* running = RunningProduct();
    return running && running->myProduct ? Objects::ProductLevel(*running->myProduct) : 0;
}

int AnimModelsList::GetMaxProductLevel() const {
    // Starting from 0 makes 0 the answer when nothing is owned; entries without a product row are
    // passed over.
    int best = 0;
    for (const auto& product : (appDelegate ? *appDelegate : AppDelegate::sharedManager()).allProductData)
        if (product && product->myProduct) best = std::max(best, Objects::ProductLevel(*product->myProduct));
    return best;
}
