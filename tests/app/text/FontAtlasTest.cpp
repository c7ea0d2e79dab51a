/*
 * Bakes the DejaVu regular and bold faces into an atlas and looks the glyphs up again, then checks
 * that a damaged bold file makes the load throw. SetUp finds the machine's pair and copies only
 * the regular face into a scratch folder. A damage case reads the real bold face, changes the
 * bytes in memory and writes them as the copy's bold face, so the machine's files are only read.
 * The regular copy stays whole, so a refusal has to come from the bold one.
 */
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/text/Atlas.hpp"
#include "app/text/FontAtlas.hpp"
#include "app/text/TextGlyphs.hpp"
#include "app/text/Utf8.hpp"
#include "app/ui/PictureBook.hpp"
#include "game/core/Texts.hpp"
#include "platform/save/ScratchFolder.hpp"

namespace {
using Bytes = std::vector<unsigned char>;

struct Damage {
    // Becomes the last part of the test's name, so gtest accepts only letters, digits and
    // underscores here.
    const char* name;
    // A plain function pointer, so the lambdas in the table below cannot capture anything.
    Bytes (*apply)(const Bytes& font);
};
// gtest finds this through the type's namespace and prints the name instead of the struct's raw
// bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// The machine's DejaVu faces, and a copy of them in a scratch folder to damage.
class FontAtlasTest : public testing::Test {
protected:
    void SetUp() override {
        const std::optional<FontFiles> machine = FontFiles::Locate();
        // A fatal failure in SetUp keeps gtest from running the test body, so machine_ is not used
        // unset.
        ASSERT_TRUE(machine) << "needs the DejaVu fonts (fonts-dejavu-core)";
        machine_ = *machine;
        // Both paths are set, but the bold file does not exist until WriteBold makes it.
        copy_ = {scratch_.Path() / "regular.ttf", scratch_.Path() / "bold.ttf"};
        std::filesystem::copy_file(machine_.regular, copy_.regular);
    }
    static Bytes Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    void WriteBold(const Bytes& bytes) const {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the load reads them. With no bytes it still creates an empty file.
        std::ofstream(copy_.bold, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    ScratchFolder scratch_;
    FontFiles machine_;
    FontFiles copy_;
    Atlas atlas_{1024, 1024};
};

TEST_F(FontAtlasTest, BakesBothFacesOfTheMachinesFont) {
    const std::unique_ptr<FontAtlas> fonts = FontAtlas::Load(machine_, atlas_, TextGlyphs::All());
    for (bool bold : {false, true}) {
        const Glyph* glyph = fonts->Find(U'A', bold);
        ASSERT_NE(glyph, nullptr);
        EXPECT_GT(glyph->advance, 0.0f);
        EXPECT_NE(fonts->Find(U'€', bold), nullptr);
    }
    EXPECT_GT(fonts->Ascent(), 0.0f);
}

// A character a text writes but the atlas lacks would show as '?' in that language only; one the
// atlas had no room for, as nothing. The atlas is the renderer's: its size, the pictures first.
TEST_F(FontAtlasTest, HasEveryCharacterOfEveryTextInBothFacesBesideThePictures) {
    Atlas shared{1024, 1024};
    const PictureBook pictures(shared);
    const std::unique_ptr<FontAtlas> fonts = FontAtlas::Load(machine_, shared, TextGlyphs::All());
    for (const Language language : kLanguages)
        for (std::size_t key = 0; key < kTextCount; ++key) {
            const std::string_view text = Texts::Get(static_cast<TextKey>(key), language);
            // The loop has no step of its own: Next moves `at` past the character it decodes,
            // which may take several bytes.
            for (std::size_t at = 0; at < text.size();) {
                const char32_t c = Utf8::Next(text, at);
                if (c < 0x20) continue;  // line breaks
                for (bool bold : {false, true}) {
                    const Glyph* glyph = fonts->Find(c, bold);
                    // Fatal, because the glyph is dereferenced just below; the check for room is
                    // not, so one run lists every character that did not fit.
                    ASSERT_NE(glyph, nullptr) << "U+" << std::hex << static_cast<unsigned>(c) << " of " << text;
                    // The space, the no-break space and the narrow no-break space have no ink, so
                    // an empty region is right for them.
                    if (c != ' ' && c != 0xA0 && c != 0x202F) {
                        EXPECT_GT(glyph->uvMax.x, glyph->uvMin.x)
                            << "no room for U+" << std::hex << static_cast<unsigned>(c);
                    }
                }
            }
        }
}

class DamagedFont : public FontAtlasTest, public testing::WithParamInterface<Damage> {};

// A file that is no font, or a font cut short, stops the start with its name; it never reaches
// the rasteriser, which would read past the end of it.
TEST_P(DamagedFont, IsRefusedNamingTheFile) {
    WriteBold(GetParam().apply(Read(machine_.bold)));
    try {
        FontAtlas::Load(copy_, atlas_, TextGlyphs::All());
        // FAIL records a failure and returns without throwing, so the handler below cannot swallow
        // it.
        FAIL() << "a damaged font was baked";
    } catch (const std::runtime_error& failure) {
        EXPECT_NE(std::string(failure.what()).find(copy_.bold.string()), std::string::npos) << failure.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedFont,
    testing::Values(
        Damage{"Empty", [](const Bytes&) { return Bytes(); }},
        Damage{"Text", [](const Bytes&) { return Bytes{'g', 'a', 'r', 'b', 'a', 'g', 'e', '\n'}; }},
        Damage{"CutInTheTableDirectory", [](const Bytes& font) { return Bytes(font.begin(), font.begin() + 40); }},
        Damage{"CutInTheTables",
               [](const Bytes& font) {
                   // Half the size, rounded down; the offset is cast because iterators take a
                   // signed one.
                   return Bytes(font.begin(), font.begin() + static_cast<std::ptrdiff_t>(font.size() / 2));
               }},
        Damage{"CollectionPointingPastTheEnd",
               [](const Bytes&) { return Bytes{'t', 't', 'c', 'f', 0, 1, 0, 0, 0, 0, 0, 1, 0x7f, 0, 0, 0}; }}),
    [](const testing::TestParamInfo<Damage>& test) { return std::string(test.param.name); });
}  // namespace
