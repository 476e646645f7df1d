/*
 * Loads and saves the player's farms in the progress file, found either by farm_id or by their own
 * key my_farmid.
 */
#include "store/my_farm.h"

DS_ROW_DEFINE(my_farm, DBMyFarm, MY_FARM_COLUMNS, GetDBMyFarm)

std::shared_ptr<DBMyFarm> DBMyFarm::Create(std::int32_t primarykey) { return CreateInit(primarykey); }

void DBMyFarm::Init(std::int32_t primarykey) { LoadWhere(DatabaseManager::Document(), "farm_id", primarykey); }

std::shared_ptr<DBMyFarm> DBMyFarm::CreateByMyFarmId(std::int32_t my_farmid) {
    return CreateWhere(DatabaseManager::Document(), "my_farmid", my_farmid);
}

void DBMyFarm::SetDefaultValue() { SetDefaults(); }

// Being const, this leaves my_farmid unchanged; a caller that keeps using the record must store
// the returned key there itself.
std::int32_t DBMyFarm::InsertIntoDatabase() const { return InsertRow(); }
void DBMyFarm::UpdateDatabase() const { UpdateRow(); }
void DBMyFarm::DeleteDatabase(std::int32_t primarykey) { DeleteRow(primarykey); }
void DBMyFarm::DeleteAllDatabase() { DeleteAllRows(); }
