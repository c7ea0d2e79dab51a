/*
 * Takes the drawn picture from the framebuffer to a PNG file. Read fetches the pixels and needs a
 * current GL context; WritePng takes them with the same size, has Png encode them in memory and
 * only then opens the file. Nothing is kept between calls.
 */
#include "app/render/Screenshot.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <stb_image_write.h>

#include "app/render/Gl.hpp"
#include "platform/core/Log.hpp"

namespace Screenshot {

std::vector<std::uint8_t> Read(ScreenSize size) {
    const auto width = static_cast<std::size_t>(size.width), height = static_cast<std::size_t>(size.height);
    std::vector<std::uint8_t> rgba(width * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<std::uint8_t> rgb(width * height * 3);
    for (std::size_t y = 0; y < height; ++y)
        for (std::size_t x = 0; x < width; ++x) {
            // OpenGL's row 0 is the bottom one, so the rows are flipped: with a height of 3, y = 0
            // copies row 2. The alpha byte is dropped.
            const std::uint8_t* from = &rgba[((height - 1 - y) * width + x) * 4];
            std::copy(from, from + 3, &rgb[(y * width + x) * 3]);
        }
    return rgb;
}

std::vector<std::uint8_t> Png(ScreenSize size, const std::vector<std::uint8_t>& rgb) {
    std::vector<std::uint8_t> bytes;
    const auto append = [](void* context, void* data, int count) {
        auto& out = *static_cast<std::vector<std::uint8_t>*>(context);
        const auto* from = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), from, from + count);
    };
    // The encoder passes its output to the callback, which appends, so it may arrive in several
    // pieces.
    stbi_write_png_to_func(append, &bytes, size.width, size.height, 3, rgb.data(), size.width * 3);
    return bytes;
}

bool WritePng(const std::string& path, ScreenSize size, const std::vector<std::uint8_t>& rgb) {
    // Every step checked, the flush and the close too: a full disk fails only there.
    const std::vector<std::uint8_t> png = Png(size, rgb);
    // Cleared so that the log cannot name an error left by an earlier call.
    errno = 0;
    // When the encoding gave no bytes the file is not opened, as "wb" would empty one already
    // there.
    std::FILE* file = png.empty() ? nullptr : std::fopen(path.c_str(), "wb");
    bool written = file && std::fwrite(png.data(), 1, png.size(), file) == png.size() && std::fflush(file) == 0;
    if (file && std::fclose(file) != 0) written = false;
    if (!written)
        Log::Line("the screenshot cannot be written to " + path +
                  (errno ? ": " + std::string(std::strerror(errno)) : ""));
    return written;
}

}  // namespace Screenshot
