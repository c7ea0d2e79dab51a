#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/render/Screenshot.hpp"
#include "platform/core/Log.hpp"
#include "platform/save/ScratchFolder.hpp"

using ::testing::HasSubstr;

namespace {
struct Target {
    const char* name;
    const char* path;  // empty: the test's folder itself
    const char* said;
};
void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }
class UnwritablePicture : public ::testing::TestWithParam<Target> {};
}  // namespace

// A picture that cannot be written is a failure with its reason, never a silent success: a full
// disk fails only at the flush or the close.
TEST_P(UnwritablePicture, FailsWithALineThatSaysWhy) {
    const ScratchFolder folder;
    const std::string path = *GetParam().path ? std::string(GetParam().path) : folder.Path().string();
    const Log::Capture log;
    EXPECT_FALSE(Screenshot::WritePng(path, ScreenSize{4, 2}, std::vector<std::uint8_t>(4 * 2 * 3, 200)));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0], HasSubstr(path));
    EXPECT_THAT(log.Lines()[0], HasSubstr(GetParam().said));
}

INSTANTIATE_TEST_SUITE_P(Targets, UnwritablePicture,
                         ::testing::Values(Target{"AFullDisk", "/dev/full", "No space left on device"},
                                           Target{"AFolder", "", "Is a directory"}),
                         [](const ::testing::TestParamInfo<Target>& test) { return std::string(test.param.name); });
