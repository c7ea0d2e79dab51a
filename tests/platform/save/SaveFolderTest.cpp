/*
 * Checks how the default save folder is chosen from two environment values, passed in as arguments
 * so that the test need not change the real environment.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.hpp"
#include "platform/save/SaveFolder.hpp"

// One case: the two values, where null means unset, and the folder expected from them.
struct Environment {
    const char* xdgDataHome;
    const char* home;
    const char* folder;
};

class DefaultSaveFolder : public ::testing::TestWithParam<Environment> {};

TEST_P(DefaultSaveFolder, FollowsTheEnvironment) {
    Log::Capture log;
    const Environment environment = GetParam();
    EXPECT_EQ(SaveFolder::Default(environment.xdgDataHome, environment.home), environment.folder);
}

// An absolute data folder wins even without a home. A null, empty or relative one gives way to the
// home folder, and without a home either, the result is a plain relative name.
INSTANTIATE_TEST_SUITE_P(Values, DefaultSaveFolder,
                         ::testing::Values(Environment{"/data/ana", "/home/ana", "/data/ana/starlane"},
                                           Environment{nullptr, "/home/ana", "/home/ana/.local/share/starlane"},
                                           Environment{"", "/home/ana", "/home/ana/.local/share/starlane"},
                                           Environment{"relative/data", "/home/ana", "/home/ana/.local/share/starlane"},
                                           Environment{"/data/ana", nullptr, "/data/ana/starlane"},
                                           Environment{nullptr, "", "starlane"},
                                           Environment{nullptr, nullptr, "starlane"}));
