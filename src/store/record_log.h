#pragma once
// The debug listing of a record: a rule of 25 "-", then one "name value" line per field.
// Silent unless logging is switched on.
#include <string>
#include <type_traits>
#include <variant>

#include "core/log.h"
#include "store/record_column.h"

template <class Wrapper>
void LogRecordFields(const Wrapper& record) {
    if (!Log::LOGGING_ENABLED) return;
    Log::L(std::string(25, '-'));
    for (const auto& column : Wrapper::row_type::Columns())
        std::visit(
            [&](const auto& pair) {
                const auto& field = record.*pair.second;
                using T = std::remove_cvref_t<decltype(field)>;
                std::string value;
                if constexpr (std::is_same_v<T, DbText>)
                    value = field.value_or("");
                else
                    value = fmt::format("{}", field);
                Log::L(std::string(column.FieldName()) + " " + value);
            },
            column.Parts());
}
