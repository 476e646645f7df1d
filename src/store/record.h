#pragma once
// The wrapper side of a table: everything a DB... class does that is the same for every
// table, derived from the row's declared columns. Each wrapper adds its own operations
// with the names the game uses, built from these.
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "store/database_manager.h"
#include "store/record_list.h"
#include "store/record_table.h"

template <class Self, class Row>
class Record {
  public:
    using row_type = Row;

    // An empty record: integers 0, texts absent. No database access.
    static std::shared_ptr<Self> Create() { return std::make_shared<Self>(); }
    bool Init() { return true; }

    // Fresh records of the rows a query selects, in the order returned.
    static std::vector<std::shared_ptr<Self>> Select(Connection& connection, const RecordQuery& query = {}) {
        std::vector<std::shared_ptr<Self>> records;
        for (const Row& row : RecordTable<Row>::Select(connection, query)) {
            auto record = Create();
            CopyFields<Row, Self>(row, *record);
            records.push_back(std::move(record));
        }
        return records;
    }
    // The keys of every row, in table order.
    static std::vector<std::int32_t> SelectKeys(Connection& connection) {
        return RecordTable<Row>::SelectKeys(connection);
    }

  protected:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }

    // Copies every row whose `column` equals `value` into this record, the last one read
    // winning; with no match the record stays as it is (empty: key 0).
    void LoadWhere(Connection& connection, std::string_view column, std::int32_t value) {
        for (const Row& row : RecordTable<Row>::Select(connection, RecordQuery::Where(column, value)))
            CopyFields<Row, Self>(row, self());
    }
    // Create(key) of the pattern: a new record, then the wrapper's own Init(key).
    static std::shared_ptr<Self> CreateInit(std::int32_t primarykey) {
        auto record = Create();
        record->Init(primarykey);
        return record;
    }
    static std::shared_ptr<Self> CreateWhere(Connection& connection, std::string_view column, std::int32_t value) {
        auto record = Create();
        record->LoadWhere(connection, column, value);
        return record;
    }

    // Writes go to the progress file. Insert returns the key the database assigned.
    std::int32_t InsertRow() const {
        return RecordTable<Row>::Insert(DatabaseManager::Document(), Row::Create(self()));
    }
    void UpdateRow() const { UpdateRowIn(DatabaseManager::Document()); }
    void UpdateRowIn(const Connection& file) const { RecordTable<Row>::Update(file, Row::Create(self())); }
    static void DeleteRow(std::int32_t primarykey) {
        RecordTable<Row>::Delete(DatabaseManager::Document(), primarykey);
    }
    static void DeleteAllRows() { RecordTable<Row>::DeleteAll(DatabaseManager::Document()); }

    // Integers 0, texts "0" (the game's value for a field it has nothing for).
    void SetDefaults() {
        for (const auto& column : Row::Columns())
            std::visit(
                [&](const auto& pair) {
                    auto& field = self().*pair.second;
                    using T = std::remove_reference_t<decltype(field)>;
                    if constexpr (std::is_same_v<T, DbText>)
                        field = std::string("0");  // from a literal GCC 12 warns falsely (-Wrestrict)
                    else
                        field = 0;
                },
                column.Parts());
    }

    // Fills a cache that is empty (again at every call while the table reads back empty)
    // and returns it.
    static RecordList<Self>& Fill(RecordList<Self>& cache, Connection& connection, const RecordQuery& query) {
        if (cache.empty())
            for (auto& record : Select(connection, query)) cache.push_back(std::move(record));
        return cache;
    }

    template <class Predicate>
    static std::shared_ptr<Self> FindFirst(const std::vector<std::shared_ptr<Self>>& list, Predicate matches) {
        for (const auto& record : list)
            if (matches(*record)) return record;
        return nullptr;
    }
    template <class Predicate>
    static std::shared_ptr<Self> FindLast(const std::vector<std::shared_ptr<Self>>& list, Predicate matches) {
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (matches(**it)) return *it;
        return nullptr;
    }
    // A new list of the matching records, in list order (the records stay shared).
    template <class Predicate>
    static std::vector<std::shared_ptr<Self>> Filter(const std::vector<std::shared_ptr<Self>>& list,
                                                     Predicate matches) {
        std::vector<std::shared_ptr<Self>> found;
        for (const auto& record : list)
            if (matches(*record)) found.push_back(record);
        return found;
    }
};
