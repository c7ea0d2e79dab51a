#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.hpp"
#include "platform/device/PicturesFolder.hpp"
#include "platform/save/SaveFolderMedium.hpp"
#include "platform/save/SaveStore.hpp"
#include "platform/save/ScratchFolder.hpp"

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {
enum class Kind { Fifo, Device, Folder };
struct Strange {
    const char* name;
    Kind kind;
    bool throughALink;  // the name is a symbolic link to the thing
    const char* said;   // in the line that names it
};
void PrintTo(const Strange& strange, std::ostream* out) { *out << strange.name; }

// Puts the thing at `path` (or beside it, with `path` a link to it); false when this machine does
// not let the test make it (a device node needs the right to).
bool Make(const Strange& strange, const fs::path& path) {
    const fs::path thing = strange.throughALink ? fs::path(path.string() + ".thing") : path;
    switch (strange.kind) {
        case Kind::Fifo:
            if (mkfifo(thing.c_str(), 0600) != 0) return false;
            break;
        case Kind::Device:
            // The test's own node, with the numbers of /dev/null: nothing of the machine's is touched.
            if (mknod(thing.c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0) return false;
            break;
        case Kind::Folder:
            fs::create_directories(thing / "inside");
            break;
    }
    if (strange.throughALink) fs::create_symlink(thing.filename(), path);
    return true;
}

// What a name and what it leads to are, to see that nothing was renamed, replaced or written.
std::string Shape(const fs::path& path) {
    std::error_code unknown;
    const fs::file_status own = fs::symlink_status(path, unknown);
    const fs::file_status led = fs::status(path, unknown);
    return std::to_string(static_cast<int>(own.type())) + "/" + std::to_string(static_cast<int>(led.type())) + "/" +
           (fs::is_symlink(own) ? fs::read_symlink(path).string() : std::string());
}

class StrangeFile : public ::testing::TestWithParam<Strange> {
protected:
    ScratchFolder folder;
    Log::Capture log;
};
}  // namespace

// A save, or the user-dirs file that says where pictures go, that is no regular file is never
// read with a read that could block, never moved aside and never written over: one line says so,
// and the game plays on without saving (or shares into the pictures folder under the home folder).
TEST_P(StrangeFile, IsNeverWaitedOnMovedOrReplaced) {
    const fs::path save = folder.Path() / "save.json";
    if (!Make(GetParam(), save)) GTEST_SKIP() << "this machine does not let the test make " << GetParam().name;
    const std::string before = Shape(save);
    {
        SaveStore store(std::make_unique<SaveFolderMedium>(folder.Path(), SaveFolderMedium::Sharing::Locked));
        ASSERT_EQ(log.Lines().size(), 1u) << ::testing::PrintToString(log.Lines());
        EXPECT_THAT(log.Lines()[0], HasSubstr(save.string()));
        EXPECT_THAT(log.Lines()[0], HasSubstr(GetParam().said));
        EXPECT_THAT(log.Lines()[0], HasSubstr("saving nothing"));
        EXPECT_FALSE(store.Save("PlayerInfo", nlohmann::json{{"totalMoney", 5}}));
        EXPECT_FALSE(store.Save("PlayerInfo", nlohmann::json{{"totalMoney", 6}}));
    }
    EXPECT_EQ(Shape(save), before);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
        EXPECT_THAT(entry.path().filename().string(), ::testing::Not(HasSubstr("damaged"))) << entry.path();
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder.Path() / "save.json.tmp")));

    const fs::path config = folder.Path() / "config";
    fs::create_directories(config);
    const fs::path userDirs = config / "user-dirs.dirs";
    ASSERT_TRUE(Make(GetParam(), userDirs));
    const char* oldHome = std::getenv("HOME");
    const std::optional<std::string> home = oldHome ? std::optional<std::string>(oldHome) : std::nullopt;
    setenv("HOME", folder.Path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    unsetenv("XDG_PICTURES_DIR");
    const Log::Capture shared;
    EXPECT_EQ(PicturesFolder::FromEnvironment(), folder.Path() / "Pictures");
    unsetenv("XDG_CONFIG_HOME");
    if (home) setenv("HOME", home->c_str(), 1);
    ASSERT_EQ(shared.Lines().size(), 1u) << ::testing::PrintToString(shared.Lines());
    EXPECT_THAT(shared.Lines()[0], HasSubstr(userDirs.string()));
    EXPECT_THAT(shared.Lines()[0], HasSubstr(GetParam().said));
}

INSTANTIATE_TEST_SUITE_P(Kinds, StrangeFile,
                         ::testing::Values(Strange{"Fifo", Kind::Fifo, false, "a FIFO"},
                                           Strange{"Device", Kind::Device, false, "a device"},
                                           Strange{"Folder", Kind::Folder, false, "a folder"},
                                           Strange{"LinkToAFifo", Kind::Fifo, true, "a FIFO"},
                                           Strange{"LinkToADevice", Kind::Device, true, "a device"},
                                           Strange{"LinkToAFolder", Kind::Folder, true, "a folder"}),
                         [](const ::testing::TestParamInfo<Strange>& test) { return std::string(test.param.name); });

// A user-dirs file with a line longer than any desktop writes is not read for a folder.
TEST(UserDirs, ALineOverFourKibibytesFallsBackToThePicturesFolderWithALine) {
    ScratchFolder folder;
    std::ofstream(folder.Path() / "user-dirs.dirs")
        << "XDG_PICTURES_DIR=\"$HOME/Elsewhere\"\n# " << std::string(5000, 'x') << "\n";
    setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
    unsetenv("XDG_PICTURES_DIR");
    const Log::Capture log;
    const fs::path chosen = PicturesFolder::FromEnvironment();
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(chosen.filename(), "Pictures");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0], HasSubstr("a line over 4 KiB"));
}
