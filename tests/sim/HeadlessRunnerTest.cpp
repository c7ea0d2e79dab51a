#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/level/LevelGeneration.hpp"
#include "game/save/PlayerInfoSave.hpp"
#include "platform/save/SaveStore.hpp"
#include "platform/save/ScratchFolder.hpp"
#include "sim/HeadlessRunner.hpp"

namespace {
nlohmann::json Play(HeadlessRunner::Options options) { return nlohmann::json::parse(HeadlessRunner(options).Run()); }
}  // namespace

TEST(HeadlessRunner, TheSameSeedPlaysTheSameRun) {
    const std::string first = HeadlessRunner({7, 400.0, {}, {}}).Run();
    EXPECT_EQ(HeadlessRunner({7, 400.0, {}, {}}).Run(), first);
    EXPECT_NE(HeadlessRunner({8, 400.0, {}, {}}).Run(), first);

    const nlohmann::json line = nlohmann::json::parse(first);
    EXPECT_EQ(line["seed"], 7);
    EXPECT_EQ(line["stages"][0], "Tutorial");  // a first launch begins with the lesson
    for (const char* field : {"seconds", "frames", "score", "cash", "banked", "spaceMansDelivered", "record", "stop"})
        EXPECT_TRUE(line.contains(field)) << field;
    for (const char* pool : {"obstacles", "spaceMen", "stations", "shields", "magnets", "scoreMults"})
        EXPECT_TRUE(line["spawned"].contains(pool)) << pool;
}

TEST(HeadlessRunner, ACrashPlaysTheEndOfTheRunOutAndTheNextRunLoadsItsSave) {
    ScratchFolder folder;
    // Held in the middle of the lane the ship meets an obstacle within minutes.
    const nlohmann::json first = Play({5, 1800.0, folder.Path(), glm::vec2(0.5f, 0.45f)});
    ASSERT_EQ(first["stop"], "crash");
    EXPECT_EQ(first["banked"], first["cash"]);  // the double-cash offer was declined
    EXPECT_EQ(first["record"], first["score"]);

    const std::optional<PlayerInfoSave> saved = SaveStore(folder.Path()).Load<PlayerInfoSave>("PlayerInfo");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->curRecord, first["record"].get<int>());
    EXPECT_EQ(saved->totalMoney, 1000000 + first["banked"].get<int>());

    const nlohmann::json second = Play({5, 60.0, folder.Path(), {}});
    EXPECT_GE(second["record"].get<int>(), first["record"].get<int>());
}

namespace {
class FirstStage : public ::testing::TestWithParam<int> {};
}  // namespace

// A stage tried out begins the run on a fresh save, as for a player who has had the lesson: the
// score accrues from the start, and the save keeps the lesson as done.
TEST_P(FirstStage, BeginsTheRunAndTheLessonCountsAsDone) {
    ScratchFolder folder;
    HeadlessRunner::Options options;
    options.seed = 3;
    options.seconds = 1800.0;
    options.saveDir = folder.Path();
    options.steer = glm::vec2(0.5f, 0.45f);
    options.stage = GetParam();
    const nlohmann::json line = Play(options);
    const std::string name(LevelGeneration::kRunStages[static_cast<std::size_t>(GetParam())]);
    ASSERT_FALSE(line["stages"].empty());
    EXPECT_EQ(line["stages"][0], name) << line.dump();
    EXPECT_GT(line["score"].get<int>(), 0) << line.dump();
    ASSERT_EQ(line["stop"], "crash");
    const std::optional<PlayerInfoSave> saved = SaveStore(folder.Path()).Load<PlayerInfoSave>("PlayerInfo");
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->tutorialWas);
}

INSTANTIATE_TEST_SUITE_P(Stages, FirstStage, ::testing::Range(0, 4), [](const ::testing::TestParamInfo<int>& param) {
    return std::string(LevelGeneration::kRunStages[static_cast<std::size_t>(param.param)]);
});
