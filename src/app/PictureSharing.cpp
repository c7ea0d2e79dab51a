/*
 * Answers a waiting request with a PNG of the given size, named by date and time.
 */
#include "PictureSharing.hpp"

#include <cstdio>
#include <utility>

#include "PictureOffer.hpp"
#include "Screenshot.hpp"
#include "platform/device/DateTime.hpp"

void PictureSharing::Deliver(ScreenSize size, const DateTime& now) {
    if (!waiting_) return;
    // Cleared before the callback runs, so a new request made inside it is not wiped out.
    const Done done = std::exchange(waiting_, nullptr);
    char stem[40];
    std::snprintf(stem, sizeof stem, "starlane-%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second());
    const PictureOffer::Offered offered = PictureOffer::Offer(Screenshot::Png(size, Screenshot::Read(size)), stem);
    done(offered.way, offered.place);
}
