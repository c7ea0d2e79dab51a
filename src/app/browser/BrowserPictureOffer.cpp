#include <emscripten/emscripten.h>

#include "app/share/PictureOffer.hpp"

// The device's share sheet where it takes files (1), else a download (0), else nothing (2: the
// page may not make a file or a link). The sheet needs the press that asked for it, which the frame
// after the click still has; a sheet the browser refuses all the same falls back to the download,
// one the player closes does not. Every page call can throw (a privacy setting, an old browser):
// each is caught, and its feature falls back to the next.
EM_JS(int, starlane_offer_picture, (const unsigned char* data, int size, const char* name), {
    const fileName = UTF8ToString(name);
    let blob = null;
    try {
        blob = new Blob([HEAPU8.slice(data, data + size)], {
            type:
                'image/png'
        });
    } catch (error) {
        return 2;
    }
    const download = function() {
        try {
            const url = URL.createObjectURL(blob);
            const link = document.createElement('a');
            link.href = url;
            link.download = fileName;
            document.body.appendChild(link);
            link.click();
            link.remove();
            setTimeout(
                function() { URL.revokeObjectURL(url); }, 60000);
            return true;
        } catch (error) {
            return false;
        }
    };
    let file = null;
    try {
        file = new File([blob], fileName, {
            type:
                'image/png'
        });
        if (navigator.canShare && navigator.canShare({files : [file]})) {
            navigator.share({files : [file], title : 'Starlane'}).catch(function(error) {
                if (!(error && error.name == 'AbortError')) download();
            });
            return 1;
        }
    } catch (error) {
    }
    return download() ? 0 : 2;
});

namespace PictureOffer {

Offered Offer(const std::vector<std::uint8_t>& png, const std::string& stem) {
    const std::string name = stem + ".png";
    switch (starlane_offer_picture(png.data(), static_cast<int>(png.size()), name.c_str())) {
        case 1:
            return {PictureShare::Way::ShareSheet, ""};
        case 0:
            return {PictureShare::Way::Downloaded, name};
        default:
            return {PictureShare::Way::NotSaved, "this browser"};
    }
}

}  // namespace PictureOffer
