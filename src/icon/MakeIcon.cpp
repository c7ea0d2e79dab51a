// starlane_icon SIZE OUT.png [--maskable]: writes the game's icon, drawn by code, as a PNG. The
// build runs it for the desktop icons, the browser build for the web app's.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "IconPainter.hpp"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

int main(int argc, char** argv) {
    const bool maskable = argc == 4 && std::strcmp(argv[3], "--maskable") == 0;
    int size = 0;
    const std::string_view sizeText = argc >= 3 ? argv[1] : "";
    const auto [end, failure] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    if ((argc != 3 && !maskable) || failure != std::errc{} || end != sizeText.data() + sizeText.size() || size < 16 ||
        size > 4096) {
        std::fputs("usage: starlane_icon SIZE OUT.png [--maskable]   (SIZE from 16 to 4096)\n", stderr);
        return 2;
    }
    const auto rgba = IconPainter::Paint(size, maskable ? IconPainter::Shape::FullBleed : IconPainter::Shape::Rounded);
    if (!stbi_write_png(argv[2], size, size, 4, rgba.data(), size * 4)) {
        std::fprintf(stderr, "starlane_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
