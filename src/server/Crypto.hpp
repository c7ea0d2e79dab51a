#pragma once

#include <optional>
#include <string>
#include <string_view>

// The few pieces of OpenSSL the server needs, on byte strings.
namespace Crypto {

// `count` bytes from the operating system's random source (through OpenSSL's generator).
// Throws std::runtime_error when it has none to give.
std::string RandomBytes(std::size_t count);
std::string Sha256(std::string_view data);
std::string HmacSha256(std::string_view key, std::string_view message);
// Compares in a time that does not depend on where the two differ.
bool SameBytes(std::string_view a, std::string_view b);

std::string Hex(std::string_view bytes);
// Lower- or upper-case hexadecimal; nothing for an odd length or another character.
std::optional<std::string> FromHex(std::string_view hex);

}  // namespace Crypto
