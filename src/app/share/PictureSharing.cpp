#include "app/share/PictureSharing.hpp"

#include <string>
#include <utility>

#include "app/render/Screenshot.hpp"
#include "app/share/PictureOffer.hpp"
#include "platform/device/DateTime.hpp"
#include "platform/device/Device.hpp"

void PictureSharing::Deliver(ScreenSize size, const Device& device) {
    // The time is read only for a share: it costs a conversion to local time.
    if (!waiting_) return;
    const Done done = std::exchange(waiting_, nullptr);
    const std::string stem = "starlane-" + device.Now().Stamp();
    const PictureOffer::Offered offered = PictureOffer::Offer(Screenshot::Png(size, Screenshot::Read(size)), stem);
    done(offered.way, offered.place);
}
