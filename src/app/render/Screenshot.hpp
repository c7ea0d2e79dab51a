#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/ScreenSize.hpp"

// The picture just drawn, read back from the framebuffer and written as a PNG.
namespace Screenshot {

// RGB rows from the top, as image files keep them; OpenGL reads them from the bottom.
std::vector<std::uint8_t> Read(ScreenSize size);
// The picture as the bytes of a PNG file.
std::vector<std::uint8_t> Png(ScreenSize size, const std::vector<std::uint8_t>& rgb);
// False, with a log line, when the file cannot be written.
bool WritePng(const std::string& path, ScreenSize size, const std::vector<std::uint8_t>& rgb);

}  // namespace Screenshot
