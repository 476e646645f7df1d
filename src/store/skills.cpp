#include "store/skills.h"

#include <string>

#include "core/app_delegate.h"
#include "store/fighter_info.h"

DS_ROW_DEFINE(skills, DBSkillInfo, SKILLS_COLUMNS, GetDBSkillInfo)

std::shared_ptr<DBSkillInfo> DBSkillInfo::Create(std::int32_t /*pk*/) { return Create(); }

std::vector<std::shared_ptr<DBSkillInfo>> DBSkillInfo::SkillsForProducts(std::int32_t _productId) {
    const std::string text = DBFighterInfo::GetFighterInfo(_productId)->skills.value_or("");
    std::vector<std::shared_ptr<DBSkillInfo>> found;
    // Create(id) reads nothing, so each skill id gives an empty record.
    const auto ids = AppDelegate::ComponentsSeparatedByString(text, ",");
    for (std::size_t i = 0; i < ids.size(); ++i) found.push_back(Create());
    return found;
}

void DBSkillInfo::InsertSkillsInDatabase(const skills& row) {
    RecordTable<skills>::Insert(DatabaseManager::Document(), row);
}

void DBSkillInfo::UpdateSkillsInDatabaseByPK(const skills& row) {
    RecordTable<skills>::Update(DatabaseManager::Document(), row);
}

void DBSkillInfo::DeleteSkillFromDatabase(std::int32_t pk) { DeleteRow(pk); }
