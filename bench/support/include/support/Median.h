#pragma once
// The median of a benchmark's samples (the upper middle of an even count).

#include <algorithm>
#include <vector>

namespace bench_support {

inline double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    const auto middle = values.begin() + static_cast<long>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace bench_support
