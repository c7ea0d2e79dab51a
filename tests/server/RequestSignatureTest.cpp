/*
 * Checks the hashing and hex helpers, the request signature built from a key and the parts of a
 * request, and the rate limiter.
 */
#include <gtest/gtest.h>

#include "server/Crypto.hpp"
#include "server/RateLimiter.hpp"
#include "server/RequestSignature.hpp"

// RFC 4231, test case 2.
TEST(Crypto, HmacSha256MatchesTheStandardsVector) {
    EXPECT_EQ(Crypto::Hex(Crypto::HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // The length is given because the bytes start with a zero, where a plain C string would end.
    EXPECT_EQ(Crypto::FromHex("00ff7A"), std::string("\x00\xff\x7a", 3));
    EXPECT_FALSE(Crypto::FromHex("0g"));
    EXPECT_FALSE(Crypto::FromHex("abc"));
}

// Every part of a request is under its signature.
TEST(RequestSignature, ChangesWithEveryPartOfTheRequest) {
    const std::string key = RequestSignature::KeyOf(std::string(32, 's'));
    const std::string base = RequestSignature::Sign(key, "POST", "/runs", 5, "{}");
    EXPECT_EQ(base.size(), 64u);
    EXPECT_NE(base, RequestSignature::Sign(key, "PUT", "/runs", 5, "{}"));
    EXPECT_NE(base, RequestSignature::Sign(key, "POST", "/run", 5, "{}"));
    EXPECT_NE(base, RequestSignature::Sign(key, "POST", "/runs", 6, "{}"));
    // The same JSON with one more space: the signature covers the body's bytes, not its meaning.
    EXPECT_NE(base, RequestSignature::Sign(key, "POST", "/runs", 5, "{ }"));
    EXPECT_NE(base, RequestSignature::Sign(RequestSignature::KeyOf(std::string(32, 't')), "POST", "/runs", 5, "{}"));
    EXPECT_NE(Crypto::RandomBytes(32), Crypto::RandomBytes(32));
}

// Times are passed in, so nothing sleeps. Three takes empty the bucket; 1.1 s later it holds 1.1,
// and a take leaves 0.1. At 1.2 s it holds only 0.2, so the next is refused.
TEST(RateLimiter, LetsABurstThroughThenRefillsAtItsRate) {
    RateLimiter limiter(60.0, 3.0);  // one a second
    const auto start = RateLimiter::Clock::now();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(limiter.Take("a", start), 0);
    EXPECT_EQ(limiter.Take("a", start), 1);
    EXPECT_EQ(limiter.Take("b", start), 0) << "each key has its own bucket";
    EXPECT_EQ(limiter.Take("a", start + std::chrono::milliseconds(1100)), 0);
    EXPECT_EQ(limiter.Take("a", start + std::chrono::milliseconds(1200)), 1);
}
