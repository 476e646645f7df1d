// The battle side of the owned creatures, from the earlier battle design.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/app_delegate.h"
#include "model/product_data.h"
#include "store/database_manager.h"
#include "store/fighter_info.h"
#include "store/my_fighter.h"

std::shared_ptr<DBMyFighter> ProductData::CreateOpponentFighterInDatabase(int productId, int battleId, int level) {
    // The lookup that falls back to the start creature would put the wrong opponent in the battle.
    const auto& fighters = DBFighterInfo::GetAllFighterInfo();
    if (std::none_of(fighters.begin(), fighters.end(), [&](const auto& f) { return f->productid == productId; }))
        throw std::invalid_argument("fighter_info has no creature " + std::to_string(productId) +
                                    " for an opponent of battle " + std::to_string(battleId));
    // An opponent has no product row, so its my_productid is 0; the battle id and ownership are
    // what GetOpponentFighterList finds it by.
    return InsertIntoMyFighter(0, productId, level, OwnerShip::opponent, battleId);
}

std::vector<std::shared_ptr<ProductData>> ProductData::GetFighterList(int battleType) {
    std::vector<std::shared_ptr<ProductData>> team;
    // A negative order means the creature is not in this team. Eggs are kept in the research list
    // and so are not considered.
    for (const auto& product : AppDelegate::sharedManager().allProductData)
        if (product->myFighter->GetFighterOrder(battleType) >= 0) team.push_back(product);
    // Orders 2, 0, -1 and 1 give the second, fourth and first creature. Equal orders keep their
    // place in the owned list.
    std::stable_sort(team.begin(), team.end(), [&](const auto& a, const auto& b) {
        return a->myFighter->GetFighterOrder(battleType) < b->myFighter->GetFighterOrder(battleType);
    });
    return team;
}

std::vector<std::shared_ptr<DBMyFighter>> ProductData::GetOpponentFighterList(int battleId) {
    // Both conditions are needed: owned creatures share this table and are stored with battle id
    // 0.
    RecordQuery query = RecordQuery::Where("ownership", static_cast<int>(OwnerShip::opponent));
    query.where.push_back({"battleid", RecordFilter::Op::Equal, battleId});
    return DBMyFighter::Select(DatabaseManager::Document(), query);
}

void ProductData::BuyProductFinal(const DBProductInfo& /*productInfo*/) {}
