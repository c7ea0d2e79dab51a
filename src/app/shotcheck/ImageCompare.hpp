#pragma once

#include <cstdint>
#include <vector>

// RGB pictures compared as the window test needs: is a picture more than one colour, and how
// much does a band of rows differ between two pictures.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // rows from the top, 3 bytes a pixel
};

namespace ImageCompare {

// How many different colours the picture holds, counting up to `enough`.
int DistinctColors(const RgbImage& image, int enough);
// Mean absolute difference per channel (0..255) over rows [firstRow, endRow) of two pictures
// of one size; -1 when the sizes differ or the band is empty.
double BandDifference(const RgbImage& a, const RgbImage& b, int firstRow, int endRow);

}  // namespace ImageCompare
