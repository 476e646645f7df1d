/*
 * Connects skill rows with the creatures and fighters that refer to them. SkillsForProducts takes
 * its ids from the creature's catalogue text, while the two fighter lookups walk the fighter's own
 * SkillEntries. UnlockedSkillsOfFighter also joins each entry to its table row through the skillid
 * column.
 */
#include "store/skills.h"

#include <string>

#include "core/app_delegate.h"
#include "store/fighter_info.h"
#include "store/my_fighter.h"

DS_ROW_DEFINE(skills, DBSkillInfo, SKILLS_COLUMNS, GetDBSkillInfo)

std::shared_ptr<DBSkillInfo> DBSkillInfo::Create(std::int32_t /*pk*/) { return Create(); }

std::vector<std::shared_ptr<DBSkillInfo>> DBSkillInfo::SkillsForProducts(std::int32_t _productId) {
    // A NULL skills column counts as empty text here.
    const std::string text = DBFighterInfo::GetFighterInfo(_productId)->skills.value_or("");
    std::vector<std::shared_ptr<DBSkillInfo>> found;
    // Create(id) reads nothing, so each skill id gives an empty record.
    const auto ids = AppDelegate::ComponentsSeparatedByString(text, ",");
    for (std::size_t i = 0; i < ids.size(); ++i) found.push_back(Create());
    return found;
}

std::vector<std::shared_ptr<DBSkillInfo>> DBSkillInfo::UnlockedSkillsOfFighter(const DBMyFighter& fighter) {
    std::vector<std::shared_ptr<DBSkillInfo>> unlocked;
    for (const auto& entry : fighter.SkillEntries()) {
        const auto rows = Select(DatabaseManager::Document(), RecordQuery::Where("skillid", entry.skillId));
        // With several rows for one skillid the last one returned counts. The limit is inclusive:
        // unlock_level 5 passes at fighter_level 5 and fails at 4.
        if (!rows.empty() && rows.back()->unlock_level <= fighter.fighter_level) unlocked.push_back(rows.back());
    }
    return unlocked;
}

std::int32_t DBSkillInfo::SkillLevelOfProduct(const DBMyFighter& fighter, std::int32_t skillId) {
    // The first entry with the id decides if the list names it twice.
    for (const auto& entry : fighter.SkillEntries())
        if (entry.skillId == skillId) return entry.level;
    return 0;
}

void DBSkillInfo::InsertSkillsInDatabase(const skills& row) {
    RecordTable<skills>::Insert(DatabaseManager::Document(), row);
}

void DBSkillInfo::UpdateSkillsInDatabaseByPK(const skills& row) {
    RecordTable<skills>::Update(DatabaseManager::Document(), row);
}

void DBSkillInfo::DeleteSkillFromDatabase(std::int32_t pk) { DeleteRow(pk); }
