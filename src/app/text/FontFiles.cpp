#include "app/text/FontFiles.hpp"

#include <system_error>
#ifndef __EMSCRIPTEN__
#include <cstring>
#include <fontconfig/fontconfig.h>
#include <memory>
#endif

namespace {
constexpr const char* kRegularName = "DejaVuSans.ttf";
constexpr const char* kBoldName = "DejaVuSans-Bold.ttf";

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

#ifndef __EMSCRIPTEN__
constexpr const char* kFamily = "DejaVu Sans";

struct ConfigRelease {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct PatternRelease {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternRelease>;

bool HasFamily(FcPattern* font) {
    FcChar8* family = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i)
        if (std::strcmp(reinterpret_cast<const char*>(family), kFamily) == 0) return true;
    return false;
}

bool HasInteger(FcPattern* font, const char* property, int wanted) {
    int value = 0;
    return FcPatternGetInteger(font, property, 0, &value) == FcResultMatch && value == wanted;
}

// fontconfig always answers with its closest font; only the face itself is taken: another
// family, a light or condensed cut, or the regular face for the bold one would change the layout.
std::optional<std::filesystem::path> Match(FcConfig* config, int weight) {
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern.get(), FC_WIDTH, FC_WIDTH_NORMAL);
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern font(FcFontMatch(config, pattern.get(), &result));
    FcChar8* file = nullptr;
    // The atlas bakes a file's first face only.
    if (!font || !HasFamily(font.get()) || !HasInteger(font.get(), FC_WEIGHT, weight) ||
        !HasInteger(font.get(), FC_SLANT, FC_SLANT_ROMAN) || !HasInteger(font.get(), FC_WIDTH, FC_WIDTH_NORMAL) ||
        !HasInteger(font.get(), FC_INDEX, 0) || FcPatternGetString(font.get(), FC_FILE, 0, &file) != FcResultMatch)
        return std::nullopt;
    std::filesystem::path path(reinterpret_cast<const char*>(file));
    if (!IsFile(path)) return std::nullopt;  // a cache that outlived its font
    return path;
}

std::optional<FontFiles> AskFontconfig() {
    // A configuration of its own, read afresh: it follows the environment (FONTCONFIG_FILE) as
    // it is now, and leaves nothing behind once the fonts are found.
    const std::unique_ptr<FcConfig, ConfigRelease> config(FcInitLoadConfigAndFonts());
    if (!config) return std::nullopt;
    std::optional<std::filesystem::path> regular = Match(config.get(), FC_WEIGHT_REGULAR);
    std::optional<std::filesystem::path> bold = Match(config.get(), FC_WEIGHT_BOLD);
    if (!regular || !bold) return std::nullopt;
    return FontFiles{std::move(*regular), std::move(*bold)};
}
#endif
}  // namespace

std::optional<FontFiles> FontFiles::Locate(const std::vector<std::filesystem::path>& folders) {
#ifndef __EMSCRIPTEN__
    if (std::optional<FontFiles> found = AskFontconfig()) return found;
#endif
    for (const std::filesystem::path& folder : folders) {
        FontFiles files{folder / kRegularName, folder / kBoldName};
        if (IsFile(files.regular) && IsFile(files.bold)) return files;
    }
    return std::nullopt;
}

std::vector<std::filesystem::path> FontFiles::DefaultFolders() {
    return {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu-sans-fonts", "/usr/share/fonts/dejavu",
            "/usr/share/fonts/TTF"};
}
