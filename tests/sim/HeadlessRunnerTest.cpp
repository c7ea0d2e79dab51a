#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "sim/HeadlessRunner.hpp"

TEST(HeadlessRunner, TheSameSeedPlaysTheSameRun) {
    const std::string first = HeadlessRunner({7, 400.0, {}}).Run();
    EXPECT_EQ(HeadlessRunner({7, 400.0, {}}).Run(), first);
    EXPECT_NE(HeadlessRunner({8, 400.0, {}}).Run(), first);

    const nlohmann::json line = nlohmann::json::parse(first);
    EXPECT_EQ(line["seed"], 7);
    EXPECT_GT(line["frames"], 0);
    EXPECT_LE(line["frames"], 24000);
    EXPECT_EQ(line["stages"][0], "Tutorial");  // a first launch begins with the lesson
    EXPECT_TRUE(line["stop"] == "time" || line["stop"] == "crash");
    for (const char* pool : {"obstacles", "spaceMen", "stations", "shields", "magnets", "scoreMults"})
        EXPECT_TRUE(line["spawned"].contains(pool)) << pool;
}
