#pragma once
// How a table is declared once: each column's SQL name, its type, and where it lives in
// the row class and in the wrapper. Everything else (copies, statements) is derived.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// A TEXT column; absent is SQL NULL (an empty record's texts are absent).
using DbText = std::optional<std::string>;

template <class Row, class Wrapper>
class ColumnDef {
  public:
    template <class T>
    using Pair = std::pair<T Row::*, T Wrapper::*>;
    using Members = std::variant<Pair<std::int32_t>, Pair<DbText>, Pair<double>>;

    template <class T>
    ColumnDef(std::string_view name, std::string_view fieldName, T Row::*row, T Wrapper::*wrapper)
        : name_(name), fieldName_(fieldName), members_(Pair<T>{row, wrapper}) {}

    std::string_view Name() const { return name_; }            // the SQL column
    std::string_view FieldName() const { return fieldName_; }  // the wrapper's member
    const Members& Parts() const { return members_; }

  private:
    std::string_view name_;
    std::string_view fieldName_;
    Members members_;
};

template <class Row, class Wrapper>
using ColumnList = std::vector<ColumnDef<Row, Wrapper>>;

// Column lists are macros of entries C(type, column, wrapperField); the spare text columns
// most tables end with:
#define DS_SPARE_TEXT_C1_C5(C) C(DbText, c1, c1) C(DbText, c2, c2) C(DbText, c3, c3) C(DbText, c4, c4) C(DbText, c5, c5)
#define DS_SPARE_TEXT_C1_C9(C) \
    DS_SPARE_TEXT_C1_C5(C) C(DbText, c6, c6) C(DbText, c7, c7) C(DbText, c8, c8) C(DbText, c9, c9)

#define DS_ROW_FIELD(type, column, field) type column{};
#define DS_WRAPPER_FIELD(type, column, field) type field{};
#define DS_COLUMN_ENTRY(type, column, field) \
    ColumnDef<DsRow, DsWrapper>{#column, #field, &DsRow::column, &DsWrapper::field},

// A row class whose columns map one to one to a wrapper class.
#define DS_ROW(row, Wrapper, COLUMNS, Getter)                      \
    class Wrapper;                                                 \
    class row {                                                    \
      public:                                                      \
        static constexpr std::string_view TableName = #row;        \
        COLUMNS(DS_ROW_FIELD)                                      \
        static const ColumnList<row, Wrapper>& Columns();          \
        static row Create(const Wrapper& record);                  \
        void Init(const Wrapper& record);                          \
        static void Getter(const row& source, Wrapper& record);    \
        static std::shared_ptr<Wrapper> Getter(const row& source); \
    };

// The definitions that go with DS_ROW, placed in the table's source file.
#define DS_ROW_DEFINE(row, Wrapper, COLUMNS, Getter)                                                   \
    const ColumnList<row, Wrapper>& row::Columns() {                                                   \
        using DsRow = row;                                                                             \
        using DsWrapper = Wrapper;                                                                     \
        static const ColumnList<row, Wrapper> list{COLUMNS(DS_COLUMN_ENTRY)};                          \
        return list;                                                                                   \
    }                                                                                                  \
    row row::Create(const Wrapper& record) {                                                           \
        row made;                                                                                      \
        made.Init(record);                                                                             \
        return made;                                                                                   \
    }                                                                                                  \
    void row::Init(const Wrapper& record) { CopyFields<row, Wrapper>(record, *this); }                 \
    void row::Getter(const row& source, Wrapper& record) { CopyFields<row, Wrapper>(source, record); } \
    std::shared_ptr<Wrapper> row::Getter(const row& source) {                                          \
        auto record = std::make_shared<Wrapper>();                                                     \
        Getter(source, *record);                                                                       \
        return record;                                                                                 \
    }

// Copies every column between a row and its wrapper, in either direction.
template <class Row, class Wrapper>
void CopyFields(const Wrapper& from, Row& to) {
    for (const auto& column : Row::Columns())
        std::visit([&](const auto& pair) { to.*pair.first = from.*pair.second; }, column.Parts());
}
template <class Row, class Wrapper>
void CopyFields(const Row& from, Wrapper& to) {
    for (const auto& column : Row::Columns())
        std::visit([&](const auto& pair) { to.*pair.second = from.*pair.first; }, column.Parts());
}

// A row class that has no wrapper: the row is read as it is.
#define DS_TABLE_ROW(row, COLUMNS)                          \
    class row {                                             \
      public:                                               \
        static constexpr std::string_view TableName = #row; \
        COLUMNS(DS_ROW_FIELD)                               \
        static const ColumnList<row, row>& Columns();       \
    };
#define DS_TABLE_ROW_DEFINE(row, COLUMNS)                                 \
    const ColumnList<row, row>& row::Columns() {                          \
        using DsRow = row;                                                \
        using DsWrapper = row;                                            \
        static const ColumnList<row, row> list{COLUMNS(DS_COLUMN_ENTRY)}; \
        return list;                                                      \
    }
