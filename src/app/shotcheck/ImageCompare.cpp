/*
 * Measures on RGB images held as rows of three bytes a pixel: how many colours one has, how far
 * two differ, and a half-size copy. The functions keep no state and leave their inputs unchanged.
 * The two difference measures return a mean on the 0 to 255 scale, or -1 when there is nothing to
 * compare, so a caller must test for a negative result before taking a small one as a match.
 */
#include "app/shotcheck/ImageCompare.hpp"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

namespace ImageCompare {

// Stops as soon as `enough` colours are found, so the result is capped there and a varied image is
// not read to its end.
int DistinctColors(const RgbImage& image, int enough) {
    std::unordered_set<std::uint32_t> seen;
    for (std::size_t i = 0; i + 2 < image.pixels.size() && static_cast<int>(seen.size()) < enough; i += 3)
        seen.insert(static_cast<std::uint32_t>(image.pixels[i]) << 16 |
                    static_cast<std::uint32_t>(image.pixels[i + 1]) << 8 | image.pixels[i + 2]);
    return static_cast<int>(seen.size());
}

// The mean difference per byte over rows firstRow up to but not including endRow, clamped to the
// image. At width 2, rows 1 to 3 cover bytes 6 to 18.
double BandDifference(const RgbImage& a, const RgbImage& b, int firstRow, int endRow) {
    if (a.width != b.width || a.height != b.height) return -1.0;
    firstRow = std::max(firstRow, 0);
    endRow = std::min(endRow, a.height);
    if (endRow <= firstRow || a.width <= 0) return -1.0;
    const std::size_t begin = static_cast<std::size_t>(firstRow) * static_cast<std::size_t>(a.width) * 3;
    const std::size_t end = static_cast<std::size_t>(endRow) * static_cast<std::size_t>(a.width) * 3;
    if (end > a.pixels.size() || end > b.pixels.size()) return -1.0;
    double sum = 0.0;
    for (std::size_t i = begin; i < end; ++i)
        sum += std::abs(static_cast<int>(a.pixels[i]) - static_cast<int>(b.pixels[i]));
    return sum / static_cast<double>(end - begin);
}

// Averages each 2 by 2 block; an odd last column or row is dropped, so 5 wide becomes 2. The
// pixels must fill width * height * 3 bytes, since `at` checks no bounds.
RgbImage Halved(const RgbImage& image) {
    RgbImage half{image.width / 2, image.height / 2, {}};
    half.pixels.resize(static_cast<std::size_t>(half.width) * static_cast<std::size_t>(half.height) * 3);
    const auto at = [&image](int x, int y, int c) {
        return static_cast<int>(image.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                              static_cast<std::size_t>(x)) *
                                                 3 +
                                             static_cast<std::size_t>(c)]);
    };
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            for (int c = 0; c < 3; ++c) {
                const int sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                                at(2 * x + 1, 2 * y + 1, c);
                // Adding 2 rounds to nearest: a sum of 2 gives 1, a sum of 1 gives 0, and four
                // times 255 stays 255.
                half.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(half.width) +
                             static_cast<std::size_t>(x)) *
                                3 +
                            static_cast<std::size_t>(c)] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
    return half;
}

// Compares brightness only where either image is above `ground`, so a large dark background can't
// dilute the mean. With ground 20, 10 against 60 counts as 50, while 10 against 15 is skipped. Two
// images with no such pixel give -1, not 0.
double InkDifference(const RgbImage& a, const RgbImage& b, int ground) {
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size()) return -1.0;
    double sum = 0.0;
    std::size_t count = 0;
    for (std::size_t i = 0; i + 2 < a.pixels.size(); i += 3) {
        const int one = (a.pixels[i] + a.pixels[i + 1] + a.pixels[i + 2]) / 3;
        const int other = (b.pixels[i] + b.pixels[i + 1] + b.pixels[i + 2]) / 3;
        if (one <= ground && other <= ground) continue;
        sum += std::abs(one - other);
        ++count;
    }
    return count ? sum / static_cast<double>(count) : -1.0;
}

}  // namespace ImageCompare
