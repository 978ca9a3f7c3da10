/*
 * Rounds to a hundredth of the amount's thousand-group, or to whole units below 1000: 12344 has
 * group 1000 and step 10, giving 12340.
 */
#include "game/chests/ShownAmount.h"

#include <cmath>

namespace Game {

float ShownAmount(float amount) {
    if (!(amount > 0) || !std::isfinite(amount)) {
        return amount;
    }
    double group = 1;
    while (static_cast<double>(amount) >= group * 1000) {
        group *= 1000;
    }
    const double step = group == 1 ? 1 : group / 100;
    return static_cast<float>(std::round(static_cast<double>(amount) / step) * step);
}

}  // namespace Game
