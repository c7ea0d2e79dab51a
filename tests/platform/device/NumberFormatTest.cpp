#include <gtest/gtest.h>

#include "platform/device/NumberFormat.hpp"

namespace {
class LocaleWithoutGroups : public ::testing::TestWithParam<const char*> {};
}  // namespace

// The locales every machine has name no group separator; a player still gets digit groups.
TEST_P(LocaleWithoutGroups, GivesTheComma) { EXPECT_EQ(NumberFormat::OfLocale(GetParam()).groupSeparator, ","); }

INSTANTIATE_TEST_SUITE_P(Names, LocaleWithoutGroups, ::testing::Values("C", "POSIX", "C.UTF-8", "xx_NOWHERE.UTF-8"));
