#include "app/shotcheck/ImageCompare.hpp"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

namespace ImageCompare {

int DistinctColors(const RgbImage& image, int enough) {
    std::unordered_set<std::uint32_t> seen;
    for (std::size_t i = 0; i + 2 < image.pixels.size() && static_cast<int>(seen.size()) < enough; i += 3)
        seen.insert(static_cast<std::uint32_t>(image.pixels[i]) << 16 |
                    static_cast<std::uint32_t>(image.pixels[i + 1]) << 8 | image.pixels[i + 2]);
    return static_cast<int>(seen.size());
}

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

}  // namespace ImageCompare
