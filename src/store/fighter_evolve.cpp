/*
 * Looks up evolution figures by tier and rarity in allFighterEvolve, a cached list of the whole
 * table.
 */
#include "store/fighter_evolve.h"

DS_ROW_DEFINE(fighter_evolve, DBFighterEvolve, FIGHTER_EVOLVE_COLUMNS, GetDBFighterEvolve)

std::shared_ptr<DBFighterEvolve> DBFighterEvolve::Create(std::int32_t /*_primaryKey*/) { return Create(); }

std::shared_ptr<DBFighterEvolve> DBFighterEvolve::Create(std::int32_t _tier, std::int32_t _rarity) {
    // If two rows share a tier and rarity, the later one in table order wins.
    auto found = FindLast(GetAllFighterEvolve(), [&](const auto& r) { return r.tier == _tier && r.rarity == _rarity; });
    return found ? found : Create();
}

RecordList<DBFighterEvolve>& DBFighterEvolve::GetAllFighterEvolve() {
    return Fill(allFighterEvolve, DatabaseManager::Binary(), RecordQuery::All());
}
