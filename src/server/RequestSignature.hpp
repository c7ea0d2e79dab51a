#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How a player signs a request. The server hands a new player a random secret once; the player
// signs with the secret's SHA-256, the only form of it the server keeps:
//
//   Starlane-Player:    the player's id
//   Starlane-Nonce:     a number larger than the player's last request's (the time in ms will do)
//   Starlane-Signature: hex HMAC-SHA256(SHA-256(secret), METHOD "\n" PATH "\n" NONCE "\n" BODY)
//
// The nonce makes each signature good once: a request sent again is refused.
namespace RequestSignature {

inline constexpr std::size_t kSecretBytes = 32;  // 256 bits

// What the server stores of `secret` and signs with.
std::string KeyOf(std::string_view secret);
std::string Message(std::string_view method, std::string_view path, std::uint64_t nonce, std::string_view body);
// Lower-case hexadecimal.
std::string Sign(std::string_view key, std::string_view method, std::string_view path, std::uint64_t nonce,
                 std::string_view body);

}  // namespace RequestSignature
