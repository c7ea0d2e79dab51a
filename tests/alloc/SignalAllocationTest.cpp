#include <string_view>

#include <gtest/gtest.h>

#include "AllocationCounter.hpp"
#include "platform/core/Signal.hpp"

// A send walks the listeners it has: once they are connected, raising an event costs no
// allocation, whatever the listeners capture and however often it is sent.
TEST(SignalAllocation, ASendToConnectedListenersAllocatesNothing) {
    Signal<std::string_view, int> header;
    long long heard = 0;
    const std::string_view title = "a stage title longer than any small-string buffer";
    Connection first = header.Connect([&heard, title](std::string_view text, int n) {
        heard += static_cast<long long>(text.size() + title.size()) + n;
    });
    Connection second = header.Connect([&heard](std::string_view, int n) { heard -= n; });

    const std::size_t before = AllocationCounter::Count();
    for (int i = 0; i < 1000; ++i) header.Send(title, i);
    EXPECT_EQ(AllocationCounter::Count(), before);
    EXPECT_GT(heard, 0);
}
