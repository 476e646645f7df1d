#pragma once
// Fighter evolution figures by tier and rarity, read from the domain catalogue file.
#include <cstdint>

#include "store/record.h"

#define FIGHTER_EVOLVE_COLUMNS(C)                         \
    C(std::int32_t, fighter_evolve_id, fighter_evolve_id) \
    C(std::int32_t, tier, tier)                           \
    C(std::int32_t, rarity, rarity)                       \
    C(DbText, evolve_price, evolve_price)                 \
    C(std::int32_t, level_capacity, level_capacity)       \
    C(std::int32_t, power, power)                         \
    C(std::int32_t, attack, attack)                       \
    C(std::int32_t, defence, defence)                     \
    C(std::int32_t, health, health)                       \
    C(std::int32_t, speed, speed)                         \
    DS_SPARE_TEXT_C1_C9(C)

DS_ROW(fighter_evolve, DBFighterEvolve, FIGHTER_EVOLVE_COLUMNS, GetDBFighterEvolve)

class DBFighterEvolve : public Record<DBFighterEvolve, fighter_evolve> {
  public:
    FIGHTER_EVOLVE_COLUMNS(DS_WRAPPER_FIELD)

    static inline RecordList<DBFighterEvolve> allFighterEvolve;

    using Record::Create;
    // An empty record; nothing is read.
    static std::shared_ptr<DBFighterEvolve> Create(std::int32_t _primaryKey);
    // The last cached record with that tier and rarity; an empty record when none matches.
    static std::shared_ptr<DBFighterEvolve> Create(std::int32_t _tier, std::int32_t _rarity);

    // In table order, read from the domain catalogue file.
    static RecordList<DBFighterEvolve>& GetAllFighterEvolve();
};
