// The walk over the battles of every campaign map, in order.
#include <algorithm>

#include "core/app_delegate.h"
#include "core/legacy_enums.h"
#include "legacy/map_data.h"
#include "store/battle_info.h"
#include "store/map_info.h"
#include "store/my_battle.h"
#include "store/my_map.h"

std::vector<MapData::BattleStop> MapData::WalkCampaign() {
    std::vector<BattleStop> stops;
    for (const auto& info : DBMapInfo::GetAllMapInfo(static_cast<std::int32_t>(BattleType::Campaign))) {
        const auto map = Create(info->map_id);
        for (std::size_t i = 0; map && i < map->allBattleInfo.size(); ++i) stops.push_back({map, i});
    }
    return stops;
}

std::shared_ptr<MapData> MapData::GetCurrentMapData(bool updateData) {
    if (!updateData && currentMapData) return currentMapData;
    // Found afresh each time: a battle before the current one may have been reset.
    lastCompleteBattleNumber = -1;
    currentMapData.reset();
    for (const BattleStop& stop : WalkCampaign()) {
        const std::int32_t id = stop.map->allBattleInfo[stop.index]->battle_id;
        if (stop.map->IsBattleOpen(stop.index)) {
            currentMapData = Create(stop.map->mapId, id);
            break;
        }
        lastCompleteBattleNumber = id;
    }
    return currentMapData;
}

std::int32_t MapData::GetLastCompleteBattleNumber() {
    GetCurrentMapData(false);
    return lastCompleteBattleNumber;
}

std::shared_ptr<MapData> MapData::getLastCompleteMapData() {
    const auto stops = WalkCampaign();
    // The first battle of all has none before it, so the search goes on past it.
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (!stops[i].map->IsBattleOpen(stops[i].index)) continue;
        const BattleStop& before = stops[i - 1];
        return Create(before.map->mapId, before.map->allBattleInfo[before.index]->battle_id);
    }
    return nullptr;
}

void MapData::SetCompleteMapDataToBattle(std::int32_t totalBattleNumber, bool /*isScorebarUpdate*/) {
    if (totalBattleNumber > 0) {
        const auto stops = WalkCampaign();
        const std::size_t won = std::min(stops.size(), static_cast<std::size_t>(totalBattleNumber));
        const std::int32_t now = AppDelegate::GetTime();
        for (std::size_t i = 0; i < won; ++i) {
            auto& battle = *stops[i].map->allMyBattle[stops[i].index];
            battle.is_unlock = 1;
            battle.is_claim = 1;
            battle.last_time_collect = now;
            battle.UpdateDatabase();
        }
        if (won < stops.size() && stops[won].map->mapId == stops[won - 1].map->mapId) {
            auto& next = *stops[won].map->allMyBattle[stops[won].index];
            next.is_unlock = 1;
            next.is_claim = 0;
            next.last_time_collect = now;
            next.UpdateDatabase();
        }
        // A map is passed once the walk has gone beyond its last battle; a map without
        // battles once it has gone beyond the map before it.
        std::size_t battlesUpToMap = 0;
        for (const auto& info : DBMapInfo::GetAllMapInfo(static_cast<std::int32_t>(BattleType::Campaign))) {
            const auto map = Create(info->map_id);
            if (!map) continue;
            battlesUpToMap += map->allBattleInfo.size();
            if (battlesUpToMap > won) break;
            map->myMap->is_unlock = 1;
            map->myMap->is_claim = 1;
            map->myMap->UpdateDatabase();
        }
    }
    GetCurrentMapData(true);
}
