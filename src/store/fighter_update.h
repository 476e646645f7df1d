#pragma once
// Fighter upgrade figures by tier and rarity, read from the domain catalogue file.
#include <cstdint>

#include "store/record.h"

#define FIGHTER_UPDATE_COLUMNS(C)                         \
    C(std::int32_t, fighter_update_id, fighter_update_id) \
    C(std::int32_t, tier, tier)                           \
    C(std::int32_t, rarity, rarity)                       \
    C(std::int32_t, power, power)                         \
    C(std::int32_t, attack, attack)                       \
    C(std::int32_t, defence, defence)                     \
    C(std::int32_t, health, health)                       \
    C(std::int32_t, speed, speed)                         \
    DS_SPARE_TEXT_C1_C9(C)

DS_ROW(fighter_update, DBFighterUpdate, FIGHTER_UPDATE_COLUMNS, GetDBFighterUpdate)

class DBFighterUpdate : public Record<DBFighterUpdate, fighter_update> {
  public:
    FIGHTER_UPDATE_COLUMNS(DS_WRAPPER_FIELD)

    static inline RecordList<DBFighterUpdate> AllFighterUpdate;

    using Record::Create;
    // The cached record with that fighter_update_id, or none (empty pointer).
    static std::shared_ptr<DBFighterUpdate> Create(std::int32_t _primaryKey);
    // The first cached record with that tier and rarity, or none (empty pointer).
    static std::shared_ptr<DBFighterUpdate> Create(std::int32_t _tier, std::int32_t _rarity);

    // Fills AllFighterUpdate, ordered by fighter_update_id, when it is empty.
    static void GetAllFighterUpdate();
};
