/*
 * Adds one dig to a load and clips it: 90 carried plus 30 at capacity 100 leaves 100 and returns
 * true.
 */
#include "model/mining.h"

#include "core/clicker_calculation.h"

namespace mining {

bool Dig(BigNumber& carried, const BigNumber& rate, const BigNumber& capacity) {
    const BigNumber sum = ClickerCalculation::addition(carried, rate);
    if (ClickerCalculation::isSmaller(sum, capacity)) {
        carried = sum;
        return false;
    }
    carried = capacity;
    return true;
}

}  // namespace mining
