#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Where a shared picture goes on this kind of machine; nothing is uploaded. The desktop's
// (PictureOffer.cpp) writes it into the user's pictures folder, the browser's
// (BrowserPictureOffer.cpp) offers it to the device's share sheet, else downloads it.
namespace PictureOffer {

// Offers the PNG `png` under the name `stem` + ".png"; what to tell the player.
std::string Offer(const std::vector<std::uint8_t>& png, const std::string& stem);

}  // namespace PictureOffer
