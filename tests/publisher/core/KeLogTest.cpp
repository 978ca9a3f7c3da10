/*
 * Checks the level prefix of log lines, the filtering by level and the fact that the level belongs
 * to one engine. A logger is fetched through its engine; a line whose level is no more verbose
 * than the configured one gets its prefix and goes on to the engine log, where the capture records
 * it. Other lines are dropped.
 */
#include <gtest/gtest.h>

#include "core/Log.h"
#include "publisher/core/KeLog.h"
#include "support/TestEngine.h"

using KeaSDK::KeLog;
using KeaSDK::KeLogLevel;

namespace {

TEST(KeLogTest, Format_PutsTheLevelNameInFront) {
    EXPECT_EQ(KeaSDK::KeLogFormat::FormatTextForLogLevel("Core initialisation", KeLogLevel::INFOS),
              "[KeLog - INFOS] Core initialisation");
    EXPECT_EQ(KeaSDK::KeLogFormat::FormatTextForLogLevel("x", KeLogLevel::ERROR), "[KeLog - ERROR] x");
}

TEST(KeLogTest, TheDefaultLevel_IsInfos) {
    testing_support::TestEngine engine;
    EXPECT_EQ(KeLog::Of(*engine).Level(), KeLogLevel::INFOS);
}

TEST(KeLogTest, EachLoggerLevel_WritesItsLevelAndLessVerboseOnesToTheMatchingEngineLog) {
    const KeLogLevel levels[] = {KeLogLevel::ERROR, KeLogLevel::WARNING, KeLogLevel::INFOS,
                                 KeLogLevel::DEBUG};
    // INFOS and DEBUG both map to the engine's Info level, so only the prefix in the text tells
    // them apart.
    const engine::LogLevel engineLevel[] = {engine::LogLevel::Error, engine::LogLevel::Warning,
                                            engine::LogLevel::Info, engine::LogLevel::Info};
    for (KeLogLevel configured : levels) {
        testing_support::TestEngine engine;
        engine::CaptureLog log;
        KeLog& keLog = KeLog::Of(*engine);
        keLog.SetLevel(configured);
        for (int i = 0; i < 4; ++i) {
            keLog.Log("line", levels[i]);
        }
        std::vector<engine::LogLine> expected;
        // This relies on the enum counting up from 0 in the order of the levels array. With
        // WARNING configured, which is 1, the loop expects two lines, ERROR and WARNING, and the
        // other two must be missing.
        for (int i = 0; i <= static_cast<int>(configured); ++i) {
            expected.push_back(
                {engineLevel[i], KeaSDK::KeLogFormat::FormatTextForLogLevel("line", levels[i])});
        }
        // The sizes must match before the lines are read by index.
        ASSERT_EQ(log.Lines().size(), expected.size()) << static_cast<int>(configured);
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(log.Lines()[i].level, expected[i].level);
            EXPECT_EQ(log.Lines()[i].text, expected[i].text);
        }
    }
}

TEST(KeLogTest, EachEngine_HasItsOwnLevel) {
    testing_support::TestEngine first;
    testing_support::TestEngine second;
    KeLog::Of(*first).SetLevel(KeLogLevel::DEBUG);
    EXPECT_EQ(KeLog::Of(*second).Level(), KeLogLevel::INFOS);
    // The capture is not tied to either engine, so the missing line shows that the second engine's
    // level dropped it and not that nobody was listening.
    engine::CaptureLog log;
    KeLog::Log(*second, "dropped", KeLogLevel::DEBUG);
    KeLog::Log(*first, "kept", KeLogLevel::DEBUG);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"[KeLog - DEBUG] kept"}));
}

}  // namespace
