/*
 * Reads and writes the rows of one table with SQL text built from the row type's declared columns.
 * A read goes from SelectSql, which puts the text together, through BindFilters to a loop that
 * copies each result row into a Row. Insert and Update build their text once per row type and bind
 * members by column position. The order of the question marks and the order of the binds must
 * therefore agree. The first declared column is taken as the key.
 */
#pragma once
// The statements of a table, derived from its declared columns: SELECT maps result
// columns to members by name, INSERT writes every column but the key (the database
// assigns it), UPDATE rewrites every non-key column of the row with the same key.
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "store/connection.h"
#include "store/record_column.h"
#include "store/record_query.h"
#include "store/statement.h"
#include "store/store_error.h"

// Row needs a TableName, a static Columns() with the key first, and a default constructor for
// Select. Between calls only the two cached SQL strings are kept.
template <class Row>
class RecordTable {
  public:
    static std::string Name() { return std::string(Row::TableName); }
    static std::string_view KeyColumn() { return Row::Columns().front().Name(); }

    static std::vector<Row> Select(const Connection& connection, const RecordQuery& query) {
        Statement statement(connection, SelectSql("*", query), Name(), "select");
        BindFilters(statement, query);
        std::vector<Row> rows;
        std::vector<int> members;  // declared column of each result column, -1 if none
        while (statement.Step()) {
            // The mapping is made on the first row and reused for the rest. A result column that
            // Row does not declare is skipped, and a member without a result column keeps its
            // default.
            if (members.empty()) members = MapResultColumns(statement);
            Row& row = rows.emplace_back();
            for (int i = 0; i < statement.ColumnCount(); ++i)
                if (members[i] >= 0) ReadColumn(statement, i, Row::Columns()[members[i]], row);
        }
        return rows;
    }

    // "SELECT <key> FROM <table>", in table order.
    static std::vector<std::int32_t> SelectKeys(const Connection& connection) {
        Statement statement(connection, SelectSql(std::string(KeyColumn()), {}), Name(), "select keys");
        std::vector<std::int32_t> keys;
        while (statement.Step()) keys.push_back(statement.ColumnInt(0));
        return keys;
    }

    static std::int32_t Insert(const Connection& connection, const Row& row) {
        const auto& columns = Row::Columns();
        // Built on the first call and reused, since the columns of a row type do not change.
        // Columns key, a and b give "(a, b) VALUES (?, ?)": the loop starts at 1 to leave the key
        // out.
        static const std::string sql = [&columns] {
            std::string names, marks;
            for (std::size_t i = 1; i < columns.size(); ++i) {
                if (i > 1) names += ", ", marks += ", ";
                names += columns[i].Name();
                marks += "?";
            }
            return "INSERT INTO " + Name() + " (" + names + ") VALUES (" + marks + ")";
        }();
        Statement statement(connection, sql, Name(), "insert");
        // With the key left out, column i is also parameter i, since parameters count from 1.
        for (std::size_t i = 1; i < columns.size(); ++i) BindColumn(statement, static_cast<int>(i), columns[i], row);
        statement.Run();
        // Read straight after the run, because a further insert on this connection would replace
        // the value. SQLite row ids have 64 bits, so 2147483648 is refused here instead of turning
        // negative in the cast.
        const std::int64_t key = connection.LastInsertRowId();
        if (key < 1 || key > std::numeric_limits<std::int32_t>::max())
            throw StoreError::For(Name(), "insert", "new key " + std::to_string(key) + " is no 32-bit key");
        return static_cast<std::int32_t>(key);
    }

    static void Update(const Connection& connection, const Row& row) {
        const auto& columns = Row::Columns();
        static const std::string sql = [&columns] {
            std::string sets;
            for (std::size_t i = 1; i < columns.size(); ++i) {
                if (i > 1) sets += ", ";
                sets += std::string(columns[i].Name()) + " = ?";
            }
            return "UPDATE " + Name() + " SET " + sets + " WHERE " + std::string(KeyColumn()) + " = ?";
        }();
        Statement statement(connection, sql, Name(), "update");
        for (std::size_t i = 1; i < columns.size(); ++i) BindColumn(statement, static_cast<int>(i), columns[i], row);
        // The key's mark stands last, in the WHERE clause. With three columns the SET values are
        // parameters 1 and 2 and the key is parameter 3.
        BindColumn(statement, static_cast<int>(columns.size()), columns.front(), row);
        statement.Run();
    }

    static void Delete(const Connection& connection, std::int32_t key) { DeleteWhere(connection, KeyColumn(), key); }

    static void DeleteWhere(const Connection& connection, std::string_view column, std::int32_t value) {
        Statement statement(connection, "DELETE FROM " + Name() + " WHERE " + CheckedColumn(column) + " = ?", Name(),
                            "delete");
        statement.Bind(1, value);
        statement.Run();
    }

    static void DeleteAll(const Connection& connection) {
        Statement statement(connection, "DELETE FROM " + Name(), Name(), "delete all");
        statement.Run();
    }

  private:
    // Only declared column names ever reach the SQL text.
    static std::string CheckedColumn(std::string_view column) {
        for (const auto& declared : Row::Columns())
            if (declared.Name() == column) return std::string(column);
        throw StoreError::For(Name(), "query", "no column " + std::string(column));
    }

    // Filters a Equal 3 and b AtMost 50, ordered by a and b, descending, limit 2, give "WHERE a =
    // ? AND b <= ? ORDER BY a DESC, b DESC LIMIT 2". DESC is repeated because SQL applies it to a
    // single term.
    static std::string SelectSql(const std::string& what, const RecordQuery& query) {
        std::string sql = "SELECT " + what + " FROM " + Name();
        for (std::size_t i = 0; i < query.where.size(); ++i) {
            sql += i == 0 ? " WHERE " : " AND ";
            sql += CheckedColumn(query.where[i].column);
            sql += query.where[i].op == RecordFilter::Op::Equal ? " = ?" : " <= ?";
        }
        for (std::size_t i = 0; i < query.orderBy.size(); ++i) {
            sql += i == 0 ? " ORDER BY " : ", ";
            sql += CheckedColumn(query.orderBy[i]);
            if (query.descending) sql += " DESC";
        }
        if (query.limit > 0) sql += " LIMIT " + std::to_string(query.limit);
        return sql;
    }

    // Relies on SelectSql writing one mark per filter in the same order: filter 0 is parameter 1.
    static void BindFilters(Statement& statement, const RecordQuery& query) {
        for (std::size_t i = 0; i < query.where.size(); ++i)
            statement.Bind(static_cast<int>(i + 1), query.where[i].value);
    }

    static std::vector<int> MapResultColumns(const Statement& statement) {
        const auto& columns = Row::Columns();
        std::vector<int> members(static_cast<std::size_t>(statement.ColumnCount()), -1);
        for (int i = 0; i < statement.ColumnCount(); ++i)
            for (std::size_t j = 0; j < columns.size(); ++j)
                if (columns[j].Name() == statement.ColumnName(i)) members[i] = static_cast<int>(j);
        return members;
    }

    template <class Column>
    static void ReadColumn(const Statement& statement, int index, const Column& column, Row& row) {
        std::visit(
            [&](const auto& pair) {
                using T = std::remove_reference_t<decltype(row.*pair.first)>;
                // The member's type picks the getter at compile time. The lambda is compiled for
                // each kind of column, so branches that do not fit have to be discarded. What is
                // neither integer nor double is read as text.
                if constexpr (std::is_same_v<T, std::int32_t>)
                    row.*pair.first = statement.ColumnInt(index);
                else if constexpr (std::is_same_v<T, double>)
                    row.*pair.first = statement.ColumnDouble(index);
                else
                    row.*pair.first = statement.ColumnText(index);
            },
            column.Parts());
    }

    // The row outlives the statement's run, so its texts are bound without a copy.
    template <class Column>
    static void BindColumn(Statement& statement, int index, const Column& column, const Row& row) {
        std::visit(
            [&](const auto& pair) {
                const auto& value = row.*pair.first;
                // The type is a const reference here and must be stripped first, or texts would
                // fail the test and go to Bind.
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, std::optional<std::string>>)
                    statement.BindKept(index, value);
                else
                    statement.Bind(index, value);
            },
            column.Parts());
    }
};
