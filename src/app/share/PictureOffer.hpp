#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/device/PictureShare.hpp"

// Where a shared picture goes on this kind of machine; nothing is uploaded. The desktop's
// (PictureOffer.cpp) writes it into the user's pictures folder, the browser's
// (BrowserPictureOffer.cpp) offers it to the device's share sheet, else downloads it.
namespace PictureOffer {

// Where an offered picture went, and the file, folder or name that says where.
struct Offered {
    PictureShare::Way way;
    std::string place;
};

// Offers the PNG `png` under the name `stem` + ".png".
Offered Offer(const std::vector<std::uint8_t>& png, const std::string& stem);

}  // namespace PictureOffer
