// starlane_shotcheck HOLD.png RUN.png: passes (exit 0) when the picture of a run is neither
// blank nor of one colour and its HUD (the top tenth) differs from the hold screen's.
#include <cstdio>
#include <optional>

#include <stb_image.h>

#include "ImageCompare.hpp"

namespace {
// Also the limit handed to DistinctColors, so a count that reaches it is printed as "at least 64"
// and not as an exact number.
constexpr int kLeastColors = 64;
constexpr double kLeastHudDifference = 1.0;  // mean per channel, of 255
constexpr double kHudShare = 0.1;

// Asks stb for three channels whatever the file holds, and copies the pixels so that stb's own
// buffer can be freed here. An unreadable file gives nullopt.
std::optional<RgbImage> Load(const char* path) {
    int width = 0, height = 0, channels = 0;
    unsigned char* data = stbi_load(path, &width, &height, &channels, 3);
    if (!data) return std::nullopt;
    RgbImage image{width, height, std::vector<std::uint8_t>(data, data + static_cast<std::size_t>(width) * height * 3)};
    stbi_image_free(data);
    return image;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: starlane_shotcheck HOLD.png RUN.png\n", stderr);
        return 2;
    }
    const std::optional<RgbImage> hold = Load(argv[1]), run = Load(argv[2]);
    if (!hold || !run) {
        std::fprintf(stderr, "shotcheck: cannot read %s\n", hold ? argv[2] : argv[1]);
        return 1;
    }
    const int colors = ImageCompare::DistinctColors(*run, kLeastColors);
    // Rows come top first from stb, so the band starts at row 0: a picture 720 rows high compares
    // rows 0 to 71. The fraction is cut off.
    const int hudRows = static_cast<int>(run->height * kHudShare);
    const double hud = ImageCompare::BandDifference(*hold, *run, 0, hudRows);
    std::printf("shotcheck: run %dx%d, %s%d colours; HUD band differs from the hold screen by %.2f\n", run->width,
                run->height, colors >= kLeastColors ? "at least " : "", colors, hud);
    bool ok = true;
    if (colors < kLeastColors) {
        std::fputs("shotcheck: the run's picture is blank or nearly one colour\n", stderr);
        ok = false;
    }
    // A negative difference stands for pictures of unequal size. It falls below the limit as well,
    // so it fails here and only the message differs.
    if (hud < kLeastHudDifference) {
        std::fputs(hud < 0.0 ? "shotcheck: the pictures differ in size\n"
                             : "shotcheck: the HUD looks like the hold screen's\n",
                   stderr);
        ok = false;
    }
    return ok ? 0 : 1;
}
