// The hub's creature order of the shop: what the player's rank allows and does not own,
// newest first, then the owned creatures, then the rest.
#include "core/app_delegate.h"
#include "model/product_data.h"
#include "store/database_manager.h"
#include "store/product_info.h"

// The first pass walks the catalogue backwards, which puts the newest first; the last pass walks
// it forwards. With creatures 1 to 4 at levels 1, 1, 5, 9, rank 5 and creature 2 owned, the order
// is 3, 1, 2, 4.
std::vector<std::shared_ptr<DBProductInfo>> AppDelegate::GetAllProduct() const {
    DatabaseManager::RequireOpened("the creature list");
    const auto& catalogue = DBProductInfo::GetAllProductInfo();
    const int rank = GetUserXp();
    std::vector<std::shared_ptr<DBProductInfo>> ordered;
    ordered.reserve(catalogue.size());
    for (auto it = catalogue.rbegin(); it != catalogue.rend(); ++it) {
        if ((*it)->level <= rank && !ProductData::IsMyProductById((*it)->productid)) ordered.push_back(*it);
    }
    for (const auto& owned : allProductData) ordered.push_back(owned->productInfo);
    for (const auto& info : catalogue) {
        if (info->level > rank && !ProductData::IsMyProductById(info->productid)) ordered.push_back(info);
    }
    return ordered;
}

// The order is rebuilt on each call, so a position holds only until the rank or the owned
// creatures change. An id that is not found answers 0, which is also the first entry's position.
int AppDelegate::GetProductIndex(int productId) const {
    const auto all = GetAllProduct();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i]->productid == productId) return static_cast<int>(i);
    }
    return 0;
}

std::shared_ptr<DBProductInfo> AppDelegate::GetProductInfo(int index) const {
    const auto all = GetAllProduct();
    if (index < 0 || static_cast<std::size_t>(index) >= all.size()) return nullptr;
    return all[static_cast<std::size_t>(index)];
}
