// starlane_shotcheck HOLD.png RUN.png [SCREEN.png...]: passes (exit 0) when the picture of a run
// is neither blank nor of one colour and its HUD (the top tenth) differs from the hold screen's,
// and when each further picture (of the screens --show opens) is neither blank nor of one colour
// and no two of all the pictures are the same.
// starlane_shotcheck --ink SMALL.png LARGE.png: passes when a screen drawn at half the size of
// another keeps its text: where either draws text, the small picture differs from the large one
// scaled down by at most kMostInkDifference of brightness (strokes lost at the small size differ).
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include <stb_image.h>

#include "app/shotcheck/ImageCompare.hpp"

namespace {
constexpr int kLeastColors = 64;
constexpr double kLeastHudDifference = 1.0;      // mean per channel, of 255
constexpr double kLeastPictureDifference = 1.0;  // the same, over the whole picture
constexpr double kHudShare = 0.1;
// Brighter than the cards and the sheets (and most of the sky): what text and icons draw.
constexpr int kInkGround = 110;
constexpr double kMostInkDifference = 4.0;  // the lost strokes of a single tap measured 5.7 to 6.9

std::optional<RgbImage> Load(const char* path) {
    int width = 0, height = 0, channels = 0;
    unsigned char* data = stbi_load(path, &width, &height, &channels, 3);
    if (!data) return std::nullopt;
    RgbImage image{width, height, std::vector<std::uint8_t>(data, data + static_cast<std::size_t>(width) * height * 3)};
    stbi_image_free(data);
    return image;
}

bool Colourful(const RgbImage& image, const char* path) {
    if (ImageCompare::DistinctColors(image, kLeastColors) >= kLeastColors) return true;
    std::fprintf(stderr, "shotcheck: %s is blank or nearly one colour\n", path);
    return false;
}

int CheckInk(const char* smallPath, const char* largePath) {
    const std::optional<RgbImage> small = Load(smallPath), large = Load(largePath);
    if (!small || !large) {
        std::fprintf(stderr, "shotcheck: cannot read %s\n", small ? largePath : smallPath);
        return 1;
    }
    const double difference = ImageCompare::InkDifference(*small, ImageCompare::Halved(*large), kInkGround);
    if (difference < 0.0) {
        std::fputs("shotcheck: the large picture is not twice the small one, or holds no text\n", stderr);
        return 1;
    }
    std::printf("shotcheck: %s differs from %s scaled down by %.1f where text is\n", smallPath, largePath, difference);
    if (difference <= kMostInkDifference) return 0;
    std::fprintf(stderr, "shotcheck: %s has lost text that %s shows\n", smallPath, largePath);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == "--ink") return CheckInk(argv[2], argv[3]);
    if (argc < 3) {
        std::fputs("usage: starlane_shotcheck HOLD.png RUN.png [SCREEN.png...] | --ink SMALL.png LARGE.png\n", stderr);
        return 2;
    }
    std::vector<RgbImage> pictures;
    for (int i = 1; i < argc; ++i) {
        std::optional<RgbImage> picture = Load(argv[i]);
        if (!picture) {
            std::fprintf(stderr, "shotcheck: cannot read %s\n", argv[i]);
            return 1;
        }
        pictures.push_back(std::move(*picture));
    }
    const RgbImage &hold = pictures[0], &run = pictures[1];
    const int colors = ImageCompare::DistinctColors(run, kLeastColors);
    const int hudRows = static_cast<int>(run.height * kHudShare);
    const double hud = ImageCompare::BandDifference(hold, run, 0, hudRows);
    std::printf("shotcheck: run %dx%d, %s%d colours; HUD band differs from the hold screen by %.2f\n", run.width,
                run.height, colors >= kLeastColors ? "at least " : "", colors, hud);
    bool ok = Colourful(run, argv[2]);
    if (hud < kLeastHudDifference) {
        std::fputs(hud < 0.0 ? "shotcheck: the pictures differ in size\n"
                             : "shotcheck: the HUD looks like the hold screen's\n",
                   stderr);
        ok = false;
    }
    for (std::size_t i = 2; i < pictures.size(); ++i) ok = Colourful(pictures[i], argv[i + 1]) && ok;
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j) {
            const RgbImage& a = pictures[i];
            const double difference = ImageCompare::BandDifference(a, pictures[j], 0, a.height);
            if (difference >= kLeastPictureDifference) continue;
            std::fprintf(stderr, "shotcheck: %s and %s %s\n", argv[i + 1], argv[j + 1],
                         difference < 0.0 ? "differ in size" : "are the same picture");
            ok = false;
        }
    if (ok && pictures.size() > 2) std::printf("shotcheck: %zu pictures, each its own\n", pictures.size());
    return ok ? 0 : 1;
}
