/*
 * Turns the bytes a player typed into the one stored form of their name, or into the reason it is
 * refused. The text is decoded and composed first, then walked once by code point, so the letter,
 * script and length rules all judge the composed form.
 */
#include "server/DisplayName.hpp"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

namespace {
DisplayName::Result Refuse(std::string why) { return {{}, std::move(why)}; }

bool IsSpace(UChar32 c) { return u_isUWhiteSpace(c); }
}  // namespace

DisplayName::Result DisplayName::Normalise(std::string_view utf8) {
    // Bounds the work before any decoding. Sixteen code points take at most 64 bytes of UTF-8; the
    // rest is room for spare spaces and marks that compose.
    if (utf8.size() > 256) return Refuse("the name is longer than 16 characters");
    // Bytes that are not UTF-8 become U+FFFD, which no rule below lets through.
    const icu::UnicodeString raw = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), utf8.size()));
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) return Refuse("names cannot be checked on this server");
    const icu::UnicodeString composed = nfc->normalize(raw, status);
    if (U_FAILURE(status)) return Refuse("the name is not text");

    icu::UnicodeString name;
    int length = 0;
    bool spacePending = false;
    UScriptCode script = USCRIPT_COMMON;
    for (int32_t i = 0; i < composed.length(); i = composed.moveIndex32(i, 1)) {
        const UChar32 c = composed.char32At(i);
        // Tabs and newlines are white space too, but as control characters they fall through to
        // the refusal below.
        if (IsSpace(c) && !u_iscntrl(c)) {
            spacePending = length > 0;  // leading spaces go, a run of them becomes one
            continue;
        }
        if (u_iscntrl(c) || !(u_isalpha(c) || u_isdigit(c)))
            return Refuse("a name holds only letters, digits and spaces");
        UErrorCode scriptStatus = U_ZERO_ERROR;
        const UScriptCode own = uscript_getScript(c, &scriptStatus);
        // Digits belong to no script, so "Анна7" passes, while a Latin letter after a Cyrillic one
        // is refused.
        if (own != USCRIPT_COMMON && own != USCRIPT_INHERITED) {
            if (script != USCRIPT_COMMON && own != script) return Refuse("a name is written in one script");
            script = own;
        }
        // Written only once another character follows, so trailing spaces vanish: "  A  B "
        // becomes "A B", length 3.
        if (spacePending) {
            name.append(UChar32{' '});
            ++length;
            spacePending = false;
        }
        name.append(c);
        if (++length > kLongest) return Refuse("the name is longer than 16 characters");
    }
    if (length == 0) return Refuse("the name is empty");
    std::string out;
    name.toUTF8String(out);
    return {out, {}};
}
