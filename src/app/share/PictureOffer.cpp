#include "app/share/PictureOffer.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <system_error>
#include <unistd.h>

#include "platform/core/Log.hpp"
#include "platform/device/PicturesFolder.hpp"

namespace {
// Another picture of the same second gets "-2", "-3", …; past this many, something is wrong.
constexpr int kMostTakenNames = 100;

// Writes `bytes` to a file of its own in `folder`: a file that is there already is never
// replaced, the name taking the next free number instead (the check and the creation are one
// step, so a file that appears meanwhile is not replaced either).
std::optional<std::filesystem::path> WriteNew(const std::filesystem::path& folder, const std::string& stem,
                                              const std::vector<std::uint8_t>& bytes, std::string& failure) {
    for (int n = 1; n <= kMostTakenNames; ++n) {
        const std::filesystem::path path = folder / (stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".png");
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) {
            failure = std::strerror(errno);
            return std::nullopt;
        }
        std::size_t written = 0;
        while (written < bytes.size()) {
            const ssize_t step = ::write(fd, bytes.data() + written, bytes.size() - written);
            if (step < 0 && errno == EINTR) continue;
            if (step <= 0) break;
            written += static_cast<std::size_t>(step);
        }
        const bool whole = written == bytes.size();
        if (!whole) failure = std::strerror(errno);
        if (::close(fd) != 0 && whole) failure = std::strerror(errno);
        if (whole && failure.empty()) return path;
        std::error_code ignored;
        std::filesystem::remove(path, ignored);  // a part of a picture is no picture
        return std::nullopt;
    }
    failure = "every name for this second is taken";
    return std::nullopt;
}
}  // namespace

namespace PictureOffer {

Offered Offer(const std::vector<std::uint8_t>& png, const std::string& stem) {
    const std::filesystem::path folder = PicturesFolder::FromEnvironment();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::string failure = error ? error.message() : "";
    std::optional<std::filesystem::path> path;
    if (!error) path = WriteNew(folder, stem, png, failure);
    if (path) {
        Log::Line("share: the picture is saved as " + path->string());
        return {PictureShare::Way::Saved, path->string()};
    }
    Log::Line("share: the picture cannot be saved in " + folder.string() + ": " + failure);
    return {PictureShare::Way::NotSaved, folder.string()};
}

}  // namespace PictureOffer
