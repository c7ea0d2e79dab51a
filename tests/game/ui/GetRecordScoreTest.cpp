/*
 * Checks the best-score label: PlayerInfo.curRecord written with the device's separator between
 * groups of three digits, negative numbers included. RecordFormat runs the table of numbers and
 * separators; the plain RecordScore fixture serves the test in which the label is added only after
 * its object is shown.
 */
#include <climits>
#include <string>

#include "UiScene.hpp"
#include "game/ui/GetRecordScore.hpp"
#include "platform/device/Device.hpp"

namespace {
struct RecordCase {
    int curRecord;
    const char* separator;
    const char* shown;
};

class RecordScore : public UiScene {
protected:
    GetRecordScore& Attach(GameObject& object) {
        GetRecordScore& record = object.AddComponent<GetRecordScore>();
        // Set before the tests switch the object on, since the separator is needed from then on;
        // the pointer leads to the fixture's own device.
        record.device = &device;
        return record;
    }

    Device device;
};

class RecordFormat : public RecordScore, public ::testing::WithParamInterface<RecordCase> {};
}  // namespace

TEST_P(RecordFormat, GroupsEveryThreeDigitsWithTheDevicesSeparator) {
    device.SetNumbers({GetParam().separator});
    PlayerInfo.curRecord = GetParam().curRecord;
    Label& label = HiddenLabel("best");
    Attach(label.gameObject());
    label.gameObject().SetActive(true);
    EXPECT_EQ(label.Text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Records, RecordFormat,
    ::testing::Values(RecordCase{0, ",", "0"}, RecordCase{999, ",", "999"}, RecordCase{1000, ",", "1,000"},
                      RecordCase{1234567, ",", "1,234,567"}, RecordCase{1234567, ".", "1.234.567"},
                      RecordCase{100000, "\u202f", "100\u202f000"},  // a separator of several bytes
                      RecordCase{-1234, ",", "-1,234"},              // a damaged save
                      RecordCase{INT_MIN, ",", "-2,147,483,648"}));

TEST_F(RecordScore, ALabelNotThereYetIsLookedForAgainEveryHalfSecond) {
    PlayerInfo.curRecord = 52000;
    GameObject& best = scene.CreateObject("best");
    best.SetActive(false);
    Attach(best);
    best.SetActive(true);
    Tick();
    Label& late = best.AddComponent<Label>();
    // One frame of 0.125 s has passed, so these two end at 0.375 s, short of the next look at 0.5
    // s.
    Tick(2);  // 0.375 s
    EXPECT_EQ(late.Text(), "");
    Tick();  // 0.5 s
    EXPECT_EQ(late.Text(), "52,000");
}
