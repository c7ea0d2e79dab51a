#include <emscripten/emscripten.h>

#include "app/share/PictureOffer.hpp"

// The device's share sheet where it takes files (1), else a download (0). The sheet needs the
// press that asked for it, which the frame after the click still has; a sheet the browser
// refuses all the same falls back to the download, one the player closes does not.
EM_JS(int, starlane_offer_picture, (const unsigned char* data, int size, const char* name), {
    const bytes = HEAPU8.slice(data, data + size);
    const fileName = UTF8ToString(name);
    const blob = new Blob([bytes], {
        type:
            'image/png'
    });
    const download = function() {
        const url = URL.createObjectURL(blob);
        const link = document.createElement('a');
        link.href = url;
        link.download = fileName;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(
            function() { URL.revokeObjectURL(url); }, 60000);
    };
    let file = null;
    try {
        file = new File([blob], fileName, {
            type:
                'image/png'
        });
    } catch (error) {
    }
    if (file && navigator.canShare && navigator.canShare({files : [file]})) {
        navigator.share({files : [file], title : 'Starlane'}).catch(function(error) {
            if (!(error && error.name == 'AbortError')) download();
        });
        return 1;
    }
    download();
    return 0;
});

namespace PictureOffer {

Offered Offer(const std::vector<std::uint8_t>& png, const std::string& stem) {
    const std::string name = stem + ".png";
    const bool sheet = starlane_offer_picture(png.data(), static_cast<int>(png.size()), name.c_str()) != 0;
    if (sheet) return {PictureShare::Way::ShareSheet, ""};
    return {PictureShare::Way::Downloaded, name};
}

}  // namespace PictureOffer
