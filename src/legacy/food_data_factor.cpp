/*
 * Turns a farm's factor text into four multipliers, all or none: "150_200_50_100" gives time 1.5,
 * food 2, price 0.5 and experience 1. A wrong count returns the defaults silently, while a bad
 * piece is also logged.
 */
#include "legacy/food_data_factor.h"

#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

#include "core/app_delegate.h"
#include "core/log.h"

namespace {

// A plain decimal ("150", "12.5"): from_chars alone would also take "nan", "inf" and
// exponents, and a negative percentage would turn a price into a payment.
std::optional<float> Percentage(std::string_view piece) {
    if (piece.empty() || piece.find_first_not_of("0123456789.") != std::string_view::npos) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // Parsing must use up the whole piece: "1.2.3" stops at the second point and is refused.
    if (error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    // Checked before the cast, because converting a double beyond float's range is undefined.
    if (!(value / 100.0 <= std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(value / 100.0);
}

}  // namespace

FoodDataFactor FoodDataFactor::Create(const std::string& percentages) {
    FoodDataFactor factor;
    const auto pieces = AppDelegate::ComponentsSeparatedByString(percentages, "_");
    if (pieces.size() != 4) return factor;
    // Collected aside, so a bad third piece cannot leave the first two factors changed.
    std::array<float, 4> read{};
    for (std::size_t i = 0; i < read.size(); ++i) {
        const auto value = Percentage(pieces[i]);
        if (!value) {
            Log::E("farm factor '" + percentages + "' has a piece that is no percentage; every factor stays 1");
            return factor;
        }
        read[i] = *value;
    }
    factor.timeFactor = read[0];
    factor.foodFactor = read[1];
    factor.priceFactor = read[2];
    factor.expFactor = read[3];
    return factor;
}
