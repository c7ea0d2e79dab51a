/*
 * Runs the image measures on small pictures of one grey, changed in a few bytes; a pixel holds
 * three bytes, and rows follow one another from the top.
 */
#include <gtest/gtest.h>

#include "app/shotcheck/ImageCompare.hpp"

namespace {
RgbImage Filled(int width, int height, std::uint8_t value) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 3), value)};
}
}  // namespace

TEST(ImageCompare, CountsColoursUpToEnough) {
    RgbImage image = Filled(4, 4, 0);
    EXPECT_EQ(ImageCompare::DistinctColors(image, 64), 1);
    // Only green changes, from 0 to 15, which gives each pixel its own colour.
    for (int i = 0; i < 16; ++i) image.pixels[static_cast<std::size_t>(i * 3 + 1)] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(ImageCompare::DistinctColors(image, 64), 16);
    EXPECT_EQ(ImageCompare::DistinctColors(image, 5), 5);
}

TEST(ImageCompare, BandDifferenceLooksOnlyAtItsRows) {
    const RgbImage a = Filled(2, 4, 10);
    RgbImage b = a;
    for (std::size_t i = 0; i < 6; ++i) b.pixels[i] = 40;  // the top row differs by 30
    EXPECT_DOUBLE_EQ(ImageCompare::BandDifference(a, b, 0, 1), 30.0);
    // Six of the twelve bytes in two rows differ by 30: 180 / 12 = 15.
    EXPECT_DOUBLE_EQ(ImageCompare::BandDifference(a, b, 0, 2), 15.0);
    EXPECT_DOUBLE_EQ(ImageCompare::BandDifference(a, b, 1, 4), 0.0);
    EXPECT_EQ(ImageCompare::BandDifference(a, Filled(3, 4, 10), 0, 1), -1.0);
    // The end row is excluded, so 3 to 3 is an empty band with no mean to give.
    EXPECT_EQ(ImageCompare::BandDifference(a, b, 3, 3), -1.0);
}
