#pragma once
// The few shapes of SELECT the game runs: whole table, WHERE column op value (joined with
// AND), ORDER BY columns, LIMIT. Column names are checked against the table's declaration,
// values are always bound.
#include <cstdint>
#include <string_view>
#include <vector>

struct RecordFilter {
    enum class Op { Equal, AtMost };
    std::string_view column;
    Op op = Op::Equal;
    std::int32_t value = 0;
};

struct RecordQuery {
    std::vector<RecordFilter> where;
    std::vector<std::string_view> orderBy;  // ascending unless descending is set
    bool descending = false;
    int limit = 0;  // 0: no limit

    static RecordQuery All() { return {}; }
    static RecordQuery Where(std::string_view column, std::int32_t value) {
        return RecordQuery{{RecordFilter{column, RecordFilter::Op::Equal, value}}, {}, false, 0};
    }
    static RecordQuery OrderedBy(std::string_view column) { return RecordQuery{{}, {column}, false, 0}; }
};
