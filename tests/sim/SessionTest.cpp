#include <sstream>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/save/PlayerInfoSave.hpp"
#include "platform/save/SaveStore.hpp"
#include "platform/save/ScratchFolder.hpp"
#include "sim/HeadlessRunner.hpp"

namespace {
constexpr int kStartingBank = 1000000;

std::vector<nlohmann::json> Lines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

HeadlessRunner::Options Session(int runs, double seconds, bool shop) {
    HeadlessRunner::Options options;
    options.seed = 11;
    options.seconds = seconds;
    options.autopilot = true;
    options.runs = runs;
    options.shop = shop;
    return options;
}
}  // namespace

// Each run banks its cash through the end of the run (the offer declined), the save holds the
// bank after the last one, and the summary adds the same figures up.
TEST(Session, BanksWhatEachRunEarnedAndSavesIt) {
    ScratchFolder folder;
    HeadlessRunner::Options options = Session(3, 300.0, false);
    options.saveDir = folder.Path();
    const std::vector<nlohmann::json> lines = Lines(HeadlessRunner(options).Run());
    ASSERT_EQ(lines.size(), 4u);
    long long banked = 0;
    for (int i = 0; i < 3; ++i) {
        const nlohmann::json& run = lines[static_cast<std::size_t>(i)];
        EXPECT_EQ(run["run"], i + 1);
        EXPECT_EQ(run["banked"], run["cash"]) << run.dump();
        EXPECT_GT(run["seconds"].get<double>(), 0.0);
        banked += run["banked"].get<long long>();
    }
    EXPECT_EQ(lines[0]["stages"][0], "Tutorial");
    const nlohmann::json& summary = lines[3];
    EXPECT_EQ(summary["runs"], 3);
    EXPECT_EQ(summary["totalBanked"], banked);
    EXPECT_EQ(summary["bank"], kStartingBank + banked);
    const std::optional<PlayerInfoSave> saved = SaveStore(folder.Path()).Load<PlayerInfoSave>("PlayerInfo");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->totalMoney, kStartingBank + banked);
}

// A run that reaches its time limit is ended and banked all the same; the next starts from the
// hold screen.
TEST(Session, EndsARunAtItsTimeLimit) {
    const std::vector<nlohmann::json> lines = Lines(HeadlessRunner(Session(2, 30.0, false)).Run());
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(lines[i]["stop"], "time");
        EXPECT_NEAR(lines[i]["seconds"].get<double>(), 30.0, 0.05);
        EXPECT_EQ(lines[i]["banked"], lines[i]["cash"]);
    }
}

// Between runs the bot buys upgrades with the bank; what it spent is gone from the bank.
TEST(Session, TheShopSpendsTheBankBetweenRuns) {
    const std::vector<nlohmann::json> lines = Lines(HeadlessRunner(Session(2, 60.0, true)).Run());
    ASSERT_EQ(lines.size(), 3u);
    const nlohmann::json& summary = lines[2];
    EXPECT_GT(summary["spent"].get<long long>(), 0);
    EXPECT_EQ(summary["bank"].get<long long>(),
              kStartingBank + summary["totalBanked"].get<long long>() - summary["spent"].get<long long>());
}
