#include "platform/save/BoundedJson.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace BoundedJson {
namespace {

using json = nlohmann::json;

// The bytes a value of this tree is read from, with the one position the reader stands at. Every
// value is read by a loop or by a call one level deeper, and the depth is bounded, so no text can
// exhaust the stack; a container past the bound is skipped by counting brackets.
class Reader {
public:
    Reader(std::string_view text, std::size_t maxDepth, Parsed& out) : text_(text), maxDepth_(maxDepth), out_(out) {}

    // The whole text as one value; false (with out_.error) when its structure is broken.
    bool Document(json& value) {
        if (!Value(value, 0)) return false;
        SkipSpace();
        if (at_ != text_.size()) return Broken("text after the value");
        return true;
    }

private:
    bool Broken(const std::string& what) {
        out_.error = "syntax error at byte " + std::to_string(at_ + 1) + ": " + what;
        return false;
    }
    // A value that cannot be had costs only itself: it becomes discarded, with a note.
    void Unreadable(json& value, std::size_t from, const std::string& what) {
        value = json(json::value_t::discarded);
        ++out_.unreadable;
        if (out_.firstUnreadable.empty()) out_.firstUnreadable = what + " at byte " + std::to_string(from + 1);
    }

    void SkipSpace() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }
    bool Take(char expected) {
        SkipSpace();
        if (at_ < text_.size() && text_[at_] == expected) {
            ++at_;
            return true;
        }
        return false;
    }

    bool Value(json& value, std::size_t depth) {
        SkipSpace();
        if (at_ >= text_.size()) return Broken("the text ends where a value should be");
        const char first = text_[at_];
        if (first == '{' || first == '[') {
            if (depth >= maxDepth_) {
                const std::size_t from = at_;
                if (!SkipContainer()) return false;
                Unreadable(value, from, "a value nested deeper than " + std::to_string(maxDepth_) + " levels");
                return true;
            }
            return first == '{' ? Object(value, depth) : Array(value, depth);
        }
        if (first == '"') {
            const std::size_t from = at_;
            std::string text;
            std::string fault;
            if (!String(text, fault)) return false;
            if (fault.empty())
                value = std::move(text);
            else
                Unreadable(value, from, fault);
            return true;
        }
        if (first == '-' || (first >= '0' && first <= '9')) return Number(value);
        return Literal(value);
    }

    bool Object(json& value, std::size_t depth) {
        ++at_;
        value = json::object();
        if (Take('}')) return true;
        do {
            SkipSpace();
            if (at_ >= text_.size() || text_[at_] != '"') return Broken("a member name should be here");
            const std::size_t from = at_;
            std::string name;
            std::string fault;
            if (!String(name, fault)) return false;
            if (!Take(':')) return Broken("':' should follow a member name");
            json member;
            if (!Value(member, depth + 1)) return false;
            // A name that cannot be read cannot be asked for either: the member goes with it.
            if (!fault.empty()) {
                json lost;
                Unreadable(lost, from, "a member name with " + fault);
                continue;
            }
            value[name] = std::move(member);  // the last of duplicate names wins
        } while (Take(','));
        if (!Take('}')) return Broken("',' or '}' should be here");
        return true;
    }

    bool Array(json& value, std::size_t depth) {
        ++at_;
        value = json::array();
        if (Take(']')) return true;
        do {
            json element;
            if (!Value(element, depth + 1)) return false;
            value.push_back(std::move(element));  // an unreadable one keeps its place, so later ones keep theirs
        } while (Take(','));
        if (!Take(']')) return Broken("',' or ']' should be here");
        return true;
    }

    // Past the container at at_, its strings included; its brackets only counted.
    bool SkipContainer() {
        std::size_t open = 0;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '"') {
                std::string ignored;
                std::string fault;
                if (!String(ignored, fault, false)) return false;
                continue;
            }
            ++at_;
            if (c == '{' || c == '[') ++open;
            if ((c == '}' || c == ']') && --open == 0) return true;
        }
        return Broken("the text ends inside a container");
    }

    static void AppendUtf8(std::string& text, std::uint32_t code) {
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (code >> 18));
            text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // Four hexadecimal digits at at_, or nothing.
    std::optional<std::uint32_t> Hex4() {
        if (text_.size() - at_ < 4) return std::nullopt;
        std::uint32_t code = 0;
        const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + at_ + 4, code, 16);
        if (error != std::errc() || end != text_.data() + at_ + 4) return std::nullopt;
        at_ += 4;
        return code;
    }

    // The length of the valid UTF-8 sequence at at_ (1 for ASCII), 0 when it is not one.
    std::size_t Utf8Length() const {
        const auto byte = [this](std::size_t i) { return static_cast<unsigned char>(text_[at_ + i]); };
        const unsigned char lead = byte(0);
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
        if (length == 0 || text_.size() - at_ < length) return 0;
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            if ((byte(i) & 0xC0) != 0x80) return 0;
            code = (code << 6) | (byte(i) & 0x3F);
        }
        // Overlong forms, surrogates and code points past Unicode are not UTF-8.
        constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kLeast[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
        return length;
    }

    // The string at at_ (its quotes included) into `text`; a fault of its content (a control byte,
    // a bad escape, a lone surrogate, bytes that are no UTF-8, more than kMaxStringBytes) is named in
    // `fault` and the reading goes on to its closing quote. False only when the text ends first.
    bool String(std::string& text, std::string& fault, bool keep = true) {
        ++at_;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '"') {
                ++at_;
                return true;
            }
            if (keep && fault.empty() && text.size() > kMaxStringBytes) {
                fault = "a string of more than " + std::to_string(kMaxStringBytes) + " bytes";
                keep = false;
            }
            if (static_cast<unsigned char>(c) < 0x20) {
                if (fault.empty()) fault = "a control byte in a string";
                ++at_;
                continue;
            }
            if (c != '\\') {
                const std::size_t length = Utf8Length();
                if (length == 0) {
                    if (fault.empty()) fault = "bytes that are not UTF-8 in a string";
                    ++at_;
                    continue;
                }
                if (keep) text.append(text_.substr(at_, length));
                at_ += length;
                continue;
            }
            ++at_;
            if (at_ >= text_.size()) break;
            const char escape = text_[at_++];
            constexpr std::string_view kEscapes = "\"\\/bfnrt";
            constexpr std::string_view kMeanings = "\"\\/\b\f\n\r\t";
            if (const std::size_t known = kEscapes.find(escape); known != std::string_view::npos) {
                if (keep) text += kMeanings[known];
                continue;
            }
            if (escape != 'u') {
                if (fault.empty()) fault = "an unknown escape in a string";
                continue;
            }
            std::optional<std::uint32_t> code = Hex4();
            if (code && *code >= 0xD800 && *code <= 0xDBFF) {
                // A high surrogate is half a character: the low half must follow at once.
                std::optional<std::uint32_t> low;
                if (text_.substr(at_, 2) == "\\u") {
                    at_ += 2;
                    low = Hex4();
                }
                code = low && *low >= 0xDC00 && *low <= 0xDFFF
                           ? std::optional<std::uint32_t>(0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00))
                           : std::nullopt;
            } else if (code && *code >= 0xDC00 && *code <= 0xDFFF) {
                code.reset();
            }
            if (!code) {
                if (fault.empty()) fault = "a lone surrogate or a bad \\u escape in a string";
                continue;
            }
            if (keep) AppendUtf8(text, *code);
        }
        return Broken("the text ends inside a string");
    }

    bool Number(json& value) {
        const std::size_t from = at_;
        const auto digits = [this] {
            const std::size_t start = at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
            return at_ > start;
        };
        if (text_[at_] == '-') ++at_;
        if (!digits()) return Broken("a digit should be here");
        bool whole = true;
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            whole = false;
            if (!digits()) return Broken("a digit should follow '.'");
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            whole = false;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
            if (!digits()) return Broken("a digit should follow the exponent");
        }
        const std::string_view token = text_.substr(from, at_ - from);
        if (whole) {
            std::int64_t signedValue = 0;
            if (std::from_chars(token.data(), token.data() + token.size(), signedValue).ec == std::errc()) {
                value = signedValue;
                return true;
            }
            std::uint64_t unsignedValue = 0;
            if (std::from_chars(token.data(), token.data() + token.size(), unsignedValue).ec == std::errc()) {
                value = unsignedValue;
                return true;
            }
        }
        // strtod, as nlohmann's own parser: the game never leaves the C locale, whose separator is
        // '.'. Too small a number is read as zero, as any reader does; too large a one has no value.
        const std::string copy(token);
        const double number = std::strtod(copy.c_str(), nullptr);
        if (!std::isfinite(number)) {
            Unreadable(value, from, "the number " + copy.substr(0, 40) + ", beyond the range of a number");
            return true;
        }
        value = number;
        return true;
    }

    bool Literal(json& value) {
        constexpr std::pair<std::string_view, int> kWords[] = {{"true", 1}, {"false", 0}, {"null", -1}};
        for (const auto& [word, meaning] : kWords) {
            if (text_.substr(at_, word.size()) != word) continue;
            at_ += word.size();
            value = meaning < 0 ? json(nullptr) : json(meaning == 1);
            return true;
        }
        return Broken("a value should be here");
    }

    std::string_view text_;
    std::size_t maxDepth_;
    Parsed& out_;
    std::size_t at_ = 0;
};

}  // namespace

Parsed Parse(std::string_view text, std::size_t maxDepth) {
    Parsed parsed;
    try {
        if (!Reader(text, maxDepth, parsed).Document(parsed.tree)) parsed.tree = json();
    } catch (const std::exception& error) {
        // What the reader can meet is all handled above; what is left is running out of memory.
        parsed = Parsed{};
        parsed.error = error.what();
    }
    return parsed;
}

bool HasCut(const nlohmann::json& tree) {
    if (tree.is_discarded()) return true;
    if (!tree.is_structured()) return false;
    for (const nlohmann::json& element : tree)
        if (HasCut(element)) return true;
    return false;
}

}  // namespace BoundedJson
