/*
 * Checks that the search for fonts takes the regular and the bold face from one place, fontconfig
 * before the given folder, and finds nothing when neither place holds both. A case names the files
 * each place holds. SetUp makes the two folders and points FONTCONFIG_FILE at a configuration that
 * lists only the first, the test links the files in and searches, and TearDown puts the variable
 * back.
 */
#include <cstdlib>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/text/FontFiles.hpp"
#include "platform/save/ScratchFolder.hpp"

namespace {
namespace fs = std::filesystem;

enum class Found { InFontconfig, InFolder, Nothing };

// One arrangement of files in the two places and the place both faces must come from.
struct Case {
    const char* name;
    std::vector<std::string> fontconfigSees;
    std::vector<std::string> folderHolds;
    Found expected;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// fontconfig reads a configuration of the test's own, which sees only one scratch folder; the
// fonts there and in the fallback folder are links to the machine's DejaVu files.
class FontFilesTest : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        // Runs before FONTCONFIG_FILE is changed below, since the test's own configuration does
        // not list the machine's fonts.
        const std::optional<FontFiles> machine = FontFiles::Locate();
        ASSERT_TRUE(machine) << "needs the DejaVu fonts (fonts-dejavu-core)";
        // The folder of the regular face serves as the source of all linked names, so the bold,
        // serif and mono files must lie there too; Link checks that.
        source_ = machine->regular.parent_path();
        fs::create_directories(FontconfigFolder());
        fs::create_directories(Folder());
        // The cache goes into the scratch folder as well, so the test leaves the user's font cache
        // alone.
        std::ofstream(Config()) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << FontconfigFolder().string()
                                << "</dir><cachedir>" << (scratch_.Path() / "cache").string()
                                << "</cachedir></fontconfig>\n";
        // Copied into a string, because the pointer from getenv may no longer hold once setenv has
        // run.
        if (const char* old = std::getenv("FONTCONFIG_FILE")) old_ = old;
        setenv("FONTCONFIG_FILE", Config().c_str(), 1);
    }
    // The environment belongs to the whole process and would carry over into the next test. A
    // variable that was not set is removed, not left as an empty string.
    void TearDown() override {
        if (old_)
            setenv("FONTCONFIG_FILE", old_->c_str(), 1);
        else
            unsetenv("FONTCONFIG_FILE");
    }

    void Link(const std::vector<std::string>& names, const fs::path& folder) const {
        for (const std::string& name : names) {
            // create_symlink does not mind a missing target, so without this check a dangling link
            // would look like a failed search.
            ASSERT_TRUE(fs::is_regular_file(source_ / name)) << name;
            fs::create_symlink(source_ / name, folder / name);
        }
    }
    fs::path Config() const { return scratch_.Path() / "fonts.conf"; }
    fs::path FontconfigFolder() const { return scratch_.Path() / "fontconfig"; }
    fs::path Folder() const { return scratch_.Path() / "fallback"; }

private:
    ScratchFolder scratch_;
    fs::path source_;
    std::optional<std::string> old_;
};

TEST_P(FontFilesTest, TakesBothFacesOfTheFamilyFromOnePlace) {
    const Case& c = GetParam();
    Link(c.fontconfigSees, FontconfigFolder());
    Link(c.folderHolds, Folder());
    const std::optional<FontFiles> found = FontFiles::Locate({Folder()});
    if (c.expected == Found::Nothing) {
        // The message is evaluated only when the expectation fails, which is just when `found`
        // holds a value to read.
        EXPECT_FALSE(found) << found->regular << " " << found->bold;
        return;
    }
    ASSERT_TRUE(found);
    const fs::path where = c.expected == Found::InFontconfig ? FontconfigFolder() : Folder();
    // Both places link to the same files, so only the path, not the content, tells which place was
    // taken.
    EXPECT_EQ(found->regular, where / "DejaVuSans.ttf");
    EXPECT_EQ(found->bold, where / "DejaVuSans-Bold.ttf");
}

const std::vector<std::string> kBoth = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
// Half a family. With this in fontconfig and both faces in the folder, the pair must come wholly
// from the folder, not one face from each place.
const std::vector<std::string> kRegularOnly = {"DejaVuSans.ttf"};
// Relatives of the wanted family that have bold faces too, so a loose match on the name would be
// caught.
const std::vector<std::string> kOtherFamilies = {"DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf", "DejaVuSansMono.ttf",
                                                 "DejaVuSansMono-Bold.ttf"};

INSTANTIATE_TEST_SUITE_P(Places, FontFilesTest,
                         testing::Values(Case{"FontconfigAlone", kBoth, {}, Found::InFontconfig},
                                         Case{"FontconfigBeforeTheFolder", kBoth, kBoth, Found::InFontconfig},
                                         Case{"FolderWhenFontconfigHasNone", {}, kBoth, Found::InFolder},
                                         Case{"FolderWhenFontconfigLacksTheBold", kRegularOnly, kBoth, Found::InFolder},
                                         Case{"NoBoldAnywhere", kRegularOnly, kRegularOnly, Found::Nothing},
                                         Case{"OtherFamiliesDoNotStandIn", kOtherFamilies, {}, Found::Nothing},
                                         Case{"NothingAnywhere", {}, {}, Found::Nothing}),
                         [](const testing::TestParamInfo<Case>& test) { return std::string(test.param.name); });
}  // namespace
