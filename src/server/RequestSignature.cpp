/*
 * Builds the text a request's signature covers and signs it with HMAC-SHA256. Signer and checker
 * must both use Message, since a single differing byte gives another signature.
 */
#include "server/RequestSignature.hpp"

#include "server/Crypto.hpp"

std::string RequestSignature::KeyOf(std::string_view secret) { return Crypto::Sha256(secret); }

std::string RequestSignature::Message(std::string_view method, std::string_view path, std::uint64_t nonce,
                                      std::string_view body) {
    std::string message;
    // The 24 covers three newlines and the at most 20 digits of a 64-bit nonce.
    message.reserve(method.size() + path.size() + body.size() + 24);
    message.append(method).append("\n").append(path).append("\n").append(std::to_string(nonce)).append("\n");
    message.append(body);
    return message;
}

std::string RequestSignature::Sign(std::string_view key, std::string_view method, std::string_view path,
                                   std::uint64_t nonce, std::string_view body) {
    return Crypto::Hex(Crypto::HmacSha256(key, Message(method, path, nonce, body)));
}
