/*
 * Loads a campaign map with its battles and the player's progress on them, creating the player's
 * rows the first time a map is loaded. Loaded maps stay in allMapData, and later loads share their
 * player rows, so progress changed through one MapData shows in the others. Battles are matched by
 * position: allMyBattle[i] belongs to allBattleInfo[i]. A battle or map counts as open while it is
 * unlocked and not yet claimed.
 */
#include "legacy/map_data.h"

#include "core/app_delegate.h"
#include "core/legacy_enums.h"
#include "engine/singletons.h"
#include "store/battle_info.h"
#include "store/map_info.h"
#include "store/my_battle.h"
#include "store/my_map.h"

std::vector<std::shared_ptr<MapData>> MapData::allMapData;
std::shared_ptr<MapData> MapData::currentMapData;
std::int32_t MapData::lastCompleteBattleNumber = -1;

namespace {

constexpr std::int32_t kCampaign = static_cast<std::int32_t>(BattleType::Campaign);

bool IsOpen(const DBMyBattle& battle) { return battle.is_unlock == 1 && battle.is_claim == 0; }

}  // namespace

// Returns the static state to its starting values; Load registers this with the engine's
// singletons.
void MapData::ForgetLoadedMaps() {
    allMapData.clear();
    currentMapData.reset();
    lastCompleteBattleNumber = -1;
}

std::shared_ptr<MapData> MapData::Create(std::int32_t mapId) { return Load(mapId); }

std::shared_ptr<MapData> MapData::Create(std::int32_t mapId, std::int32_t battleId) {
    auto map = Load(mapId);
    if (map) map->SelectBattle(battleId);
    return map;
}

std::shared_ptr<MapData> MapData::Load(std::int32_t mapId) {
    // A repeated load fills this new object, so its selected battle is its own; a first load
    // returns the very object kept in the list.
    auto map = std::make_shared<MapData>();
    map->mapId = mapId;
    for (const auto& loaded : allMapData) {
        if (loaded->mapId != mapId) continue;
        map->mapInfo = DBMapInfo::GetMapInfo(mapId);
        map->allBattleInfo = DBBattleInfo::GetAllBattleInfo(mapId);
        map->myMap = loaded->myMap;
        map->allMyBattle = loaded->allMyBattle;
        return map;
    }
    map->mapInfo = DBMapInfo::GetMapInfo(mapId);
    // No player rows for a map that is not there.
    if (map->mapInfo->map_id == 0) return nullptr;

    map->myMap = DBMyMap::Create(mapId, false);
    // A key of 0 means the player has no row yet, so the map starts unlocked and unclaimed.
    if (map->myMap->my_mapid == 0) {
        map->myMap->SetDefaultValue();
        map->myMap->map_id = mapId;
        map->myMap->is_unlock = 1;
        map->myMap->is_claim = 0;
        map->myMap->number_of_play = 0;
        map->myMap->my_mapid = map->myMap->InsertIntoDatabase();
    }

    map->allBattleInfo = DBBattleInfo::GetAllBattleInfo(mapId);
    // Asked after the map's row is inserted, since GetCurrentMapId goes by those rows. Any map but
    // the current one starts its first battle with a collect time of 0.
    const std::int32_t firstCollect = GetCurrentMapId() == mapId ? AppDelegate::GetTime() : 0;
    for (std::size_t i = 0; i < map->allBattleInfo.size(); ++i) {
        auto battle = DBMyBattle::Create(map->allBattleInfo[i]->battle_id, false);
        const bool first = i == 0;
        if (battle->my_battleid == 0) {
            battle->SetDefaultValue();
            battle->battleid = map->allBattleInfo[i]->battle_id;
            battle->is_unlock = first ? 1 : 0;
            battle->is_claim = 0;
            battle->last_time_collect = first ? firstCollect : 0;
            battle->InsertIntoDatabase();
        } else if (first && battle->is_unlock != 1) {
            battle->is_unlock = 1;
            battle->last_time_collect = firstCollect;
            battle->UpdateDatabase();
        }
        map->allMyBattle.push_back(std::move(battle));
    }
    // Registered whenever the list goes from empty to filled, which includes the first load after
    // ForgetLoadedMaps.
    if (allMapData.empty()) engine::Singletons::Register("MapData::allMapData", ForgetLoadedMaps);
    allMapData.push_back(map);
    return map;
}

void MapData::SelectBattle(std::int32_t id) {
    // The id is kept even when no battle matches; battleInfo and myBattle then stay as they were.
    battleId = id;
    for (std::size_t i = 0; i < allBattleInfo.size(); ++i) {
        if (allBattleInfo[i]->battle_id != id) continue;
        battleInfo = allBattleInfo[i];
        myBattle = allMyBattle[i];
        return;
    }
}

// Answers the first open campaign map in catalogue order, or 0 when none is open.
std::int32_t MapData::GetCurrentMapId() {
    for (const auto& info : DBMapInfo::GetAllMapInfo(kCampaign)) {
        // A map without battles cannot be played, so it is never the one the player is on.
        if (DBBattleInfo::GetAllBattleInfo(info->map_id).empty()) continue;
        const auto row = DBMyMap::Create(info->map_id, false);
        if (row->is_unlock == 1 && row->is_claim == 0) return info->map_id;
    }
    return 0;
}

bool MapData::IsBattleOpen(std::size_t index) const {
    // An index past the end counts as not open.
    return index < allMyBattle.size() && IsOpen(*allMyBattle[index]);
}

// The first open battle wins; -1 means none is open.
std::int32_t MapData::GetRunningBattleIndex() const {
    for (std::size_t i = 0; i < allMyBattle.size(); ++i)
        if (IsOpen(*allMyBattle[i])) return static_cast<std::int32_t>(i);
    return -1;
}
