#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "app/share/PictureOffer.hpp"
#include "platform/save/ScratchFolder.hpp"

namespace {
std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
}  // namespace

// A shared picture goes into the pictures folder, made when missing, and never over a file that
// is there: the next free name takes it, and the player is told which.
TEST(PictureOffer, WritesANewFileInThePicturesFolderAndNeverReplacesOne) {
    ScratchFolder scratch;
    const std::filesystem::path pictures = scratch.Path() / "Pictures" / "Starlane";
    const char* before = std::getenv("XDG_PICTURES_DIR");
    const std::string kept = before ? before : "";
    ::setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
    const std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G'};

    const auto saved = [](const PictureOffer::Offered& offered) {
        return offered.way == PictureShare::Way::Saved ? offered.place : "not saved in " + offered.place;
    };
    EXPECT_EQ(saved(PictureOffer::Offer(png, "starlane-20261223-120000")),
              (pictures / "starlane-20261223-120000.png").string());
    std::ofstream(pictures / "starlane-20261223-120001.png") << "someone else's";
    EXPECT_EQ(saved(PictureOffer::Offer(png, "starlane-20261223-120001")),
              (pictures / "starlane-20261223-120001-2.png").string());
    EXPECT_EQ(Contents(pictures / "starlane-20261223-120001.png"), "someone else's");
    EXPECT_EQ(Contents(pictures / "starlane-20261223-120001-2.png"), std::string("\x89PNG", 4));

    if (before)
        ::setenv("XDG_PICTURES_DIR", kept.c_str(), 1);
    else
        ::unsetenv("XDG_PICTURES_DIR");
}
