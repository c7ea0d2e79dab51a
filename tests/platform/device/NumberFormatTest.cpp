#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/device/Device.hpp"
#include "platform/device/NumberFormat.hpp"
#include "platform/save/ScratchFolder.hpp"

namespace {
class LocaleWithoutGroups : public ::testing::TestWithParam<const char*> {};

// An environment variable set for as long as it lives; then what was there before is back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* previous = std::getenv(name)) previous_ = previous;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (previous_)
            setenv(name_, previous_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> previous_;
};

// A locale that writes a decimal comma and a point between groups: the machine's own de_DE.UTF-8
// when it has it, else one made for the test with localedef into a scratch folder that LOCPATH
// points to.
class CommaLocale : public ::testing::Test {
protected:
    static constexpr const char* kName = "de_DE.UTF-8";

    void SetUp() override {
        if (Opens()) return;
        const std::string made = (folder_.Path() / kName).string();
        const std::string command = "localedef -i de_DE -f UTF-8 '" + made + "' >/dev/null 2>&1";
        path_.emplace("LOCPATH", folder_.Path().string());
        if (std::system(command.c_str()) != 0 || !Opens())
            GTEST_SKIP() << "no locale with a decimal comma here: " << kName << " is not installed and localedef "
                         << "could not make it (its sources come with the Debian package locales)";
    }

private:
    static bool Opens() {
        const locale_t locale = newlocale(LC_NUMERIC_MASK, kName, static_cast<locale_t>(0));
        if (locale) freelocale(locale);
        return locale != static_cast<locale_t>(0);
    }

    ScratchFolder folder_;
    std::optional<ScopedVariable> path_;
};
}  // namespace

// The locales every machine has name no group separator; a player still gets digit groups.
TEST_P(LocaleWithoutGroups, GivesTheCommaBetweenGroupsAndThePointBeforeDecimals) {
    const NumberFormat format = NumberFormat::OfLocale(GetParam());
    EXPECT_EQ(format.groupSeparator, ",");
    EXPECT_EQ(format.decimalSeparator, ".");
}

INSTANTIATE_TEST_SUITE_P(Names, LocaleWithoutGroups, ::testing::Values("C", "POSIX", "C.UTF-8", "xx_NOWHERE.UTF-8"));

TEST_F(CommaLocale, GivesItsOwnSeparators) {
    const NumberFormat format = NumberFormat::OfLocale(kName);
    EXPECT_EQ(format.decimalSeparator, ",");
    EXPECT_EQ(format.groupSeparator, ".");
}

// The device reads the locale the player's environment selects, which the labels then write with.
TEST_F(CommaLocale, IsHowADeviceStartedUnderItWritesNumbers) {
    const ScopedVariable selected("LC_ALL", kName);
    const Device device;
    EXPECT_EQ(device.Numbers().groupSeparator, ".");
    EXPECT_EQ(device.Numbers().decimalSeparator, ",");
}
