// ToIdleFormat against the straightforward form written with printf's %.7g
// and the same cut, over the same mixed amounts from 0 to 1e38.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "framework/format/StringFormatter.h"

namespace {

// The fixed seed gives both formatters the same amounts, so their times can be compared.
std::vector<float> MixedAmounts() {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> exponent(0.0, 38.0);
    std::uniform_int_distribution<int> small(0, 999);
    std::vector<float> amounts;
    for (int i = 0; i < 4096; ++i) {
        switch (i % 4) {
            case 0:
                amounts.push_back(static_cast<float>(small(random)));
                break;  // money early on
            case 1:
                amounts.push_back(static_cast<float>(small(random)) * 1.15f);
                break;  // fractional prices
            // Takes two of every four amounts, spread evenly over the powers of ten; 1e38 still
            // fits in a float.
            default:
                amounts.push_back(static_cast<float>(std::pow(10.0, exponent(random))));
        }
    }
    amounts[7] = 0.0f;
    return amounts;
}

std::string ReferenceIdleFormat(float amount) {
    // Written as a negation so that NaN, like zero and negative amounts, gives "0".
    if (!(amount > 0)) {
        return "0";
    }
    // Counts whole groups of three digits: 1234567 has log10 6.09, so group 2, and is scaled to
    // 1.234567, cut to "1.23".
    int group = static_cast<int>(static_cast<float>(std::log10(static_cast<double>(amount))) / 3.0f);
    // Amounts below 0.001 give a negative group, which is raised to 0.
    group = std::clamp(group, 0, 108);
    amount /= static_cast<float>(std::pow(10.0, 3 * group));
    const int decimals = group < 1 ? 0 : 2;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(amount));
    std::string text(buffer);
    if (size_t at = text.find('.'); at != std::string::npos) {
        text.resize(std::min(text.size(), at + 1 + static_cast<size_t>(decimals)));
        // Runs only when there was a point, so the zeros of a whole number such as 100 survive. In
        // group 0, 10.5 is cut to "10." and then loses the point.
        while (!text.empty() && text.back() == '0') {
            text.pop_back();
        }
        while (!text.empty() && text.back() == '.') {
            text.pop_back();
        }
    }
    return text + std::string(Core::StringFormatter::Prefix(group));
}

// Gives the library call the same signature as the reference, so both are timed through the same
// kind of function pointer.
std::string GalleonIdleFormat(float amount) {
    return Core::StringFormatter::ToIdleFormat(amount);
}

void BM_ToIdleFormat(benchmark::State& state, std::string (*format)(float)) {
    const std::vector<float> amounts = MixedAmounts();
    size_t i = 0;
    for (auto _ : state) {
        std::string text = format(amounts[i]);
        // Keeps the compiler from dropping the otherwise unused string.
        benchmark::DoNotOptimize(text.data());
        i = (i + 1) % amounts.size();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(BM_ToIdleFormat, galleon, &GalleonIdleFormat);
BENCHMARK_CAPTURE(BM_ToIdleFormat, snprintf, &ReferenceIdleFormat);

}  // namespace
