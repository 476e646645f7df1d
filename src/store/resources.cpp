/*
 * Ties the resources table's columns to DBResourceInfo and gives that wrapper its database writes,
 * which Record sends to the progress file. None of these functions touches allResourceInfo.
 */
#include "store/resources.h"

#include <type_traits>

DS_ROW_DEFINE(resources, DBResourceInfo, RESOURCES_COLUMNS, GetDBResourceInfo)

std::shared_ptr<DBResourceInfo> DBResourceInfo::Create(std::int32_t /*primaryKey*/) { return Create(); }

std::int32_t DBResourceInfo::InsertIntoDatabase() const { return InsertRow(); }
void DBResourceInfo::InsertIntoDataBaseByPK() const { InsertRow(); }

void DBResourceInfo::UpdateDatabase() const { UpdateRow(); }

void DBResourceInfo::DeleteDatabase(std::int32_t primarykey) { DeleteRow(primarykey); }

std::string DBResourceInfo::CsvOfMyValues() const {
    std::string csv;
    bool first = true;
    for (const auto& column : resources::Columns()) {
        // The comma depends on position, not on content, so absent texts keep their places: a
        // record fresh from Create() gives "0,,,0,0,0,,,,,".
        if (!first) csv += ",";
        first = false;
        std::visit(
            [&](const auto& pair) {
                const auto& field = this->*pair.second;
                using T = std::remove_cvref_t<decltype(field)>;
                if constexpr (std::is_same_v<T, DbText>)
                    csv += field.value_or("");
                else
                    csv += std::to_string(field);
            },
            column.Parts());
    }
    return csv;
}
