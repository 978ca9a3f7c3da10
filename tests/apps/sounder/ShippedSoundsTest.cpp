// The sounds under assets/Resources/Sounds are what the sound program makes,
// and every one of them is gentle on the ear: headroom, no click at either
// end, no seam where a loop joins, nothing shrill.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <set>

#include "audio/WaveFile.h"
#include "sounder/Sounds.h"

namespace {

using sounder::Rate;

TEST(ShippedSounds, EveryShippedSoundIsWhatItsRecipeMakes) {
    const std::filesystem::path root = GALLEON_RESOURCES_DIR;
    std::set<std::filesystem::path> made;
    for (const sounder::Sound& sound : sounder::AllSounds()) {
        const std::filesystem::path file = root / (sound.path + ".wav");
        EXPECT_TRUE(made.insert(file).second) << sound.path << " has two recipes";
        std::string error;
        const auto shipped = engine::audio::ReadWave(file, &error);
        ASSERT_TRUE(shipped) << sound.path << ": " << error << " (make the sounds again with the sounder)";
        const engine::audio::WaveSamples fresh = sounder::ToWave(sound.make());
        ASSERT_EQ(shipped->rate, fresh.rate) << sound.path;
        ASSERT_EQ(shipped->samples.size(), fresh.samples.size()) << sound.path;
        size_t differing = 0;
        for (size_t i = 0; i < fresh.samples.size(); ++i) {
            // One step of leeway for another maths library's last bit.
            differing += std::abs(shipped->samples[i] - fresh.samples[i]) > 1;
        }
        EXPECT_EQ(differing, 0u) << sound.path << ": make the sounds again with the sounder";
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Sounds")) {
        EXPECT_TRUE(made.contains(entry.path())) << entry.path() << " has no recipe";
    }
}

TEST(ShippedSounds, EverySoundIsGentle) {
    for (const sounder::Sound& sound : sounder::AllSounds()) {
        const sounder::Buffer buffer = sound.make();
        const std::vector<float>& x = buffer.samples;
        ASSERT_GT(x.size(), static_cast<size_t>(Rate / 10)) << sound.path;
        float peak = 0;
        double energy = 0;
        double stepEnergy = 0;
        float largestStep = 0;
        for (size_t i = 0; i < x.size(); ++i) {
            peak = std::max(peak, std::abs(x[i]));
            energy += double{x[i]} * x[i];
            if (i > 0) {
                const float step = x[i] - x[i - 1];
                stepEnergy += double{step} * step;
                largestStep = std::max(largestStep, std::abs(step));
            }
        }
        // Headroom for several sounds at once.
        EXPECT_LE(peak, 0.8f) << sound.path;
        EXPECT_GE(peak, 0.3f) << sound.path << " is hardly audible";
        if (buffer.loops) {
            // Where it joins, it moves no more than it does anywhere inside.
            EXPECT_LE(std::abs(x.front() - x.back()), largestStep) << sound.path;
        } else {
            const size_t twoMs = Rate / 500;
            EXPECT_LE(std::abs(x.front()), 0.01f) << sound.path << " starts with a click";
            const float tail = *std::max_element(x.end() - static_cast<long>(5 * twoMs), x.end(),
                                                 [](float a, float b) { return std::abs(a) < std::abs(b); });
            EXPECT_LE(std::abs(tail), 0.002f) << sound.path << " is cut off";
            float opening = 0;
            for (size_t i = 0; i < twoMs; ++i) {
                opening = std::max(opening, std::abs(x[i]));
            }
            EXPECT_LE(opening, 0.5f * peak) << sound.path << " has no soft attack";
        }
        // The frequency of a sine as bright as the sound: shrill tones and hiss are high.
        const double brightness =
            std::asin(std::min(1.0, std::sqrt(stepEnergy / energy) / 2)) * Rate / std::numbers::pi;
        EXPECT_LE(brightness, 2500) << sound.path << " is shrill";
    }
}

}  // namespace
