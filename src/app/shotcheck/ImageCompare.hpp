#pragma once

#include <cstdint>
#include <vector>

// RGB pictures compared as the window test needs: is a picture more than one colour, how much
// does a band of rows differ between two pictures, and how much of a small picture's text is
// left against the same screen drawn twice as large.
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
// The picture at half its width and height, each pixel the mean of the four it covers (an odd
// last row or column is left out).
RgbImage Halved(const RgbImage& image);
// How far two pictures of one size differ where either draws light over a dark ground (text,
// icons): the mean absolute difference of brightness (the mean of the channels, 0..255) over the
// pixels brighter than `ground` in either; -1 when the sizes differ or nothing is that bright.
double InkDifference(const RgbImage& a, const RgbImage& b, int ground);

}  // namespace ImageCompare
