/*
 * Keeps the battle data of creatures, opponents' included, in the progress file and works with two
 * texts packed into its rows. Line-up changes parse team_info, replace or add one battle type's
 * entry, rebuild the text and save the row at once. The skills text is parsed in a similar way but
 * only read. The elemental factor goes from each fighter's productid to its catalogue element,
 * then to the factor of the pair.
 */
#include "store/my_fighter.h"

#include <charconv>
#include <string>
#include <vector>

#include "core/app_delegate.h"
#include "store/element_factor.h"
#include "store/product_info.h"
#include "store/record_log.h"

DS_ROW_DEFINE(my_fighter, DBMyFighter, MY_FIGHTER_COLUMNS, GetDBMyFighter)

namespace {

// One battle type's place in the line-up. An order of -1 stands for no position, the value
// RemoveFighterFromTeam writes.
struct TeamEntry {
    std::int32_t battleType = 0;
    std::int32_t inLineUp = 0;
    std::int32_t order = -1;
};

// Accepts a text only when the whole of it is one decimal number that fits 32 bits: "-1" passes,
// while "3a", " 3", "+3" and an empty text fail.
bool ParseField(std::string_view text, std::int32_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// The valid entries of a team text; anything without three decimal fields is dropped.
std::vector<TeamEntry> ParseTeam(const DbText& text) {
    std::vector<TeamEntry> entries;
    if (!text) return entries;
    for (const std::string& entry : AppDelegate::ComponentsSeparatedByString(*text, ";")) {
        const auto fields = AppDelegate::ComponentsSeparatedByString(entry, ",");
        TeamEntry parsed;
        if (fields.size() == 3 && ParseField(fields[0], parsed.battleType) && ParseField(fields[1], parsed.inLineUp) &&
            ParseField(fields[2], parsed.order))
            entries.push_back(parsed);
    }
    return entries;
}

// The catalogue element of a creature, 0 when the domain catalogue lacks it. Read directly:
// the cached catalogue leaves out the creatures above the loaded levels.
std::int32_t ElementOf(std::int32_t productId) {
    const auto rows = DBProductInfo::Select(DatabaseManager::Binary(), RecordQuery::Where("productid", productId));
    return rows.empty() ? 0 : rows.back()->elementid;
}

}  // namespace

std::shared_ptr<DBMyFighter> DBMyFighter::Create(std::int32_t _primarykey, bool _isMyFighterId) {
    return CreateWhere(DatabaseManager::Document(), _isMyFighterId ? "my_fighterid" : "my_productid", _primarykey);
}

std::shared_ptr<DBMyFighter> DBMyFighter::CreateByFighterId(std::int32_t productID) {
    return CreateWhere(DatabaseManager::Document(), "productid", productID);
}

void DBMyFighter::InsertIntoDatabase() { my_fighterid = InsertRow(); }
void DBMyFighter::UpdateDatabase() const { UpdateRow(); }
void DBMyFighter::DeleteDatabase(std::int32_t primaryKey) { DeleteRow(primaryKey); }
void DBMyFighter::DeleteAllDatabase() { DeleteAllRows(); }

void DBMyFighter::DeleteOpponentDatabase() {
    RecordTable<my_fighter>::DeleteWhere(DatabaseManager::Document(), "ownership", 2);
}

void DBMyFighter::SetTeamEntry(std::int32_t battleType, std::int32_t inLineUp, std::int32_t order) {
    auto entries = ParseTeam(team_info);
    bool replaced = false;
    for (TeamEntry& entry : entries)
        if (entry.battleType == battleType) {
            // The loop goes on after a match: should the text hold a battle type twice, both
            // entries get the new values, so GetFighterOrder cannot find a stale one.
            entry = {battleType, inLineUp, order};
            replaced = true;
        }
    // With team_info "1,1,2", setting type 3 to line-up 1 and order 4 appends an entry and gives
    // "1,1,2;3,1,4".
    if (!replaced) entries.push_back({battleType, inLineUp, order});
    std::string text;
    for (const TeamEntry& entry : entries) {
        if (!text.empty()) text += ";";
        text +=
            std::to_string(entry.battleType) + "," + std::to_string(entry.inLineUp) + "," + std::to_string(entry.order);
    }
    team_info = text;
    UpdateDatabase();
}

void DBMyFighter::AddFighterInTeam(std::int32_t _battleType, std::int32_t _fighterOrder) {
    SetTeamEntry(_battleType, 1, _fighterOrder);
}

// The entry stays in the text, marked as out of the line-up; a fighter that had none for this type
// gains one ending in "0,-1".
void DBMyFighter::RemoveFighterFromTeam(std::int32_t _battleType) { SetTeamEntry(_battleType, 0, -1); }

std::int32_t DBMyFighter::GetFighterOrder(std::int32_t _battleType) const {
    for (const TeamEntry& entry : ParseTeam(team_info))
        if (entry.battleType == _battleType && entry.inLineUp == 1) return entry.order;
    return -1;
}

std::vector<DBMyFighter::SkillEntry> DBMyFighter::SkillEntries() const {
    std::vector<SkillEntry> entries;
    if (!skills) return entries;
    for (const std::string& entry : AppDelegate::ComponentsSeparatedByString(*skills, ",")) {
        const auto parts = AppDelegate::ComponentsSeparatedByString(entry, "-");
        SkillEntry parsed;
        // The text "7-3,12,9-1" gives skill 7 at level 3 and skill 9 at level 1; "12" has no level
        // and is skipped.
        if (parts.size() == 2 && ParseField(parts[0], parsed.skillId) && ParseField(parts[1], parsed.level))
            entries.push_back(parsed);
    }
    return entries;
}

double DBMyFighter::GetElementalValue(const DBMyFighter& opponent) const {
    const std::int32_t own = ElementOf(productid), other = ElementOf(opponent.productid);
    // 0 means the element is unknown, so the neutral factor is returned before the pair is looked
    // up.
    if (own == 0 || other == 0) return 1.0;
    const auto factor = DBElementFactor::Create(own, other);
    // An eleid of 0 means no row was found for the pair, so its factor is not used.
    return factor->eleid == 0 ? 1.0 : factor->factor;
}

void DBMyFighter::ShowDBMyFighter() const { LogRecordFields(*this); }
