#pragma once
// Enumerations of the earlier battle, farm, map and quest design. The idle game does
// not use them; their numbers are kept for the legacy tables and logic.
#include <cstdint>

enum class ScenceIndex : std::int32_t { Game = 0, Battle = 1 };

enum class BattleType : std::int32_t {
    None = 0,
    Campaign = 1,
    TowerOblivion = 1094,
    Challenge9 = 1095,
    Colosseum = 1099,
};

enum class FightDragonType : std::int32_t { Auto = 0, Skill = 1 };

enum class FightSystemType : std::int32_t {
    AllAuto = 1,
    CampaignSkillAllAuto = 2,
    TowerOblivionSkillAllAuto = 3,
};

enum class SkillType : std::int32_t { Elemental = 1, Static = 2 };

enum class kAnimSeq : std::int32_t {
    WalkSwim = 0,
    Fly = 1,
    ExtMove = 2,
    Eat = 3,
    Fire = 4,
    ExtActivity = 5,
};

enum class FXType : std::int32_t { deathFx = 0, magicFx = 1 };

enum class QuestType : std::int32_t {
    Unlockshark = 101,
    OpenChest = 102,
    BrawlModeKillBot = 103,
    Score = 104,
    SnipeModeKill = 105,
    BrawlLevelComplete = 106,
    SniperLevelComplete = 107,
    WatchAd = 108,
};

enum class warehouseType : std::int32_t {
    minning_speed = 0,
    work_capacity = 1,
    walking_speed = 2,
    extraction_speed = 3,
    minor_count = 4,
};
