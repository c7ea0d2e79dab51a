#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "sim/HeadlessRunner.hpp"

namespace {
nlohmann::json Fly(std::uint64_t seed, double seconds, bool autopilot) {
    HeadlessRunner::Options options;
    options.seed = seed;
    options.seconds = seconds;
    options.autopilot = autopilot;
    return nlohmann::json::parse(HeadlessRunner(options).Run());
}

bool Saw(const nlohmann::json& line, const char* stage) {
    for (const auto& seen : line["stages"])
        if (seen == stage) return true;
    return false;
}
}  // namespace

// A still ship lasts as long as the lesson and the first obstacles take to find it; the bot
// dodges them and keeps delivering. One flight of either may end early by bad luck (a still
// ship can last five minutes, the bot meet a warp shot it never saw coming), so the times are
// compared over the three seeds together.
TEST(Autopilot, OutlivesAStillShipAndDeliversSpaceMen) {
    double stillSeconds = 0.0, flownSeconds = 0.0;
    for (std::uint64_t seed : {1, 2, 3}) {
        const nlohmann::json still = Fly(seed, 1200.0, false);
        const nlohmann::json flown = Fly(seed, 1200.0, true);
        ASSERT_EQ(still["stop"], "crash") << seed;
        stillSeconds += still["seconds"].get<double>();
        flownSeconds += flown["seconds"].get<double>();
        EXPECT_GT(flown["spaceMansDelivered"].get<int>(), 10) << seed;
        EXPECT_GT(flown["cash"].get<int>(), 0) << seed;
    }
    EXPECT_GT(flownSeconds, stillSeconds + 3 * 60.0);
}

// The lesson only moves on by its own timer after 150 s at the earliest, so open space before
// then means the bot carried five men and delivered them.
TEST(Autopilot, FinishesTheTutorialOnAFreshSave) {
    for (std::uint64_t seed : {4, 5}) {
        const nlohmann::json line = Fly(seed, 140.0, true);
        EXPECT_EQ(line["stages"][0], "Tutorial") << seed;
        EXPECT_TRUE(Saw(line, "Space")) << line.dump();
        EXPECT_GE(line["spaceMansDelivered"].get<int>(), 5) << seed;
        EXPECT_EQ(line["stop"], "time") << seed;
    }
}
