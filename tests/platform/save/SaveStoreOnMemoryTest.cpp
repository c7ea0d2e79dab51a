#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Log.hpp"
#include "platform/device/SettableClock.hpp"
#include "platform/save/SaveStore.hpp"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

namespace {
// A medium that keeps every replacement, so a test sees each write the store makes; its set-asides
// fail while `setAsideFailures` lasts, as a rename or a full browser storage would.
class MemoryMedium final : public SaveMedium {
public:
    std::string Name() const override { return "memory/save.json"; }

    SaveContent Read(std::size_t) const override {
        if (!content) return {};
        return {SaveContent::Outcome::Read, *content, {}};
    }

    std::optional<std::string> SetAside(std::string_view stamp, std::string& keptAs) override {
        if (setAsideFailures > 0) {
            --setAsideFailures;
            return "the shelf is full";
        }
        if (!content) return std::nullopt;
        keptAs = DamagedName(stamp, [this](const std::string& name) { return aside.contains(name); });
        aside[keptAs] = *std::exchange(content, std::nullopt);
        return std::nullopt;
    }

    std::optional<std::string> Replace(std::string_view bytes) override {
        content = writes.emplace_back(bytes);
        return std::nullopt;
    }

    std::optional<std::string> content;
    std::map<std::string, std::string> aside;
    std::vector<std::string> writes;
    int setAsideFailures = 0;
};

class SaveStoreOnMemory : public ::testing::Test {
protected:
    SaveStore Open() { return SaveStore(std::move(owned), clock); }
    nlohmann::json WrittenRecords(std::size_t write) const {
        return nlohmann::json::parse(medium.writes.at(write)).at("records");
    }

    std::unique_ptr<MemoryMedium> owned = std::make_unique<MemoryMedium>();
    MemoryMedium& medium = *owned;
    const SettableClock clock{DateTime(2026, 12, 23, 6, 30, 12)};
    Log::Capture log;
};
}  // namespace

TEST_F(SaveStoreOnMemory, EverySaveAndDeleteReplacesTheWholeSaveOnce) {
    SaveStore store = Open();
    EXPECT_TRUE(store.Save("PlayerInfo", 1));
    EXPECT_TRUE(store.Save("Taxi", 2));
    EXPECT_TRUE(store.Delete("PlayerInfo"));
    ASSERT_EQ(medium.writes.size(), 3u);
    EXPECT_EQ(WrittenRecords(0), (nlohmann::json{{"PlayerInfo", 1}}));
    EXPECT_EQ(WrittenRecords(1), (nlohmann::json{{"PlayerInfo", 1}, {"Taxi", 2}}));
    EXPECT_EQ(WrittenRecords(2), (nlohmann::json{{"Taxi", 2}}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SaveStoreOnMemory, ADamagedSaveThatCannotBeSetAsideIsNeverWrittenOverAndTheNextWriteRetries) {
    medium.content = "damaged bytes";
    medium.setAsideFailures = 2;
    SaveStore store = Open();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0], HasSubstr("memory/save.json is damaged"));
    EXPECT_THAT(log.Lines()[0], HasSubstr("the shelf is full, so it stays in place"));

    EXPECT_FALSE(store.Save("PlayerInfo", 1));
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_THAT(log.Lines()[1], HasSubstr("could not write memory/save.json (the shelf is full)"));
    EXPECT_EQ(medium.content, "damaged bytes");
    EXPECT_TRUE(medium.writes.empty());

    EXPECT_TRUE(store.Save("Taxi", 2));
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_THAT(log.Lines()[2], HasSubstr("moved the damaged memory/save.json aside to "
                                          "memory/save.json.damaged-20261223-063012"));
    EXPECT_THAT(medium.aside, ElementsAre(Pair("memory/save.json.damaged-20261223-063012", "damaged bytes")));
    ASSERT_EQ(medium.writes.size(), 1u);
    EXPECT_EQ(WrittenRecords(0), (nlohmann::json{{"PlayerInfo", 1}, {"Taxi", 2}}));
}
