/*
 * Fetches, checks and stores what the promotion downloads. Content is judged before use: pictures
 * by their size, links by their scheme, file names by their length and characters. Names taken
 * from downloaded text go through FileIn or PathIn, which give no path when a name is not plain.
 */
#include "publisher/promotion/downloads.h"

#include <algorithm>

#include "device/device.h"
#include "device/links/address.h"
#include "engine/platform/platform.h"
#include "engine/storage/files.h"

namespace pellamora::promotion {
namespace {

namespace fs = std::filesystem;

constexpr float kMaxPictureSide = 2048;
/// Leaves room for the suffix of an atomic write.
constexpr std::size_t kMaxNameBytes = 200;

bool IsPlainName(std::string_view name) {
    // Unsigned, because bytes of non-ASCII letters can be negative as plain char and would then
    // count as control characters.
    const bool hasBadCharacter =
        std::ranges::any_of(name, [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; });
    return !name.empty() && name.size() <= kMaxNameBytes && name != "." && name != ".." && !hasBadCharacter;
}

}  // namespace

Routine Fetch(std::string address, device::HttpLimits limits, device::Download* result) {
    const auto download = device::Http().Get(address, limits);
    co_await WaitUntil([&] { return download->isDone; });
    *result = *download;
    if (!download->Succeeded() && !address.empty()) Log("Cannot fetch {}: {}", address, download->error);
}

Sprite DecodePicture(std::string_view bytes) {
    const Sprite picture = Sprite::Decode(bytes);
    // A picture of 2048 by 10 passes; one of 2049 by 10 becomes the empty picture.
    return picture && std::max(picture.Size().x, picture.Size().y) <= kMaxPictureSide ? picture : Sprite();
}

Sprite ReadPicture(const Path& file) {
    return DecodePicture(ReadFile(file).value_or(""));
}

void OpenDownloadedLink(const std::string& link) {
    if (device::IsWebAddress(link) || device::SchemeOf(link) == "market")
        device::Links().Open(link);
    else
        LogWarning("Refused to open the link \"{}\"", link);
}

Path DataFolder(std::string_view name) {
    Path folder = Path(Platform().DataFolder()) / name;
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder;
}

std::optional<Path> FileIn(const Path& folder, std::string_view name) {
    return IsPlainName(name) ? std::optional(folder / name) : std::nullopt;
}

std::optional<Path> PathIn(const Path& folder, std::string_view relative) {
    const Path steps(relative);
    // "a/b" passes; "a/../b" fails, and so does "/a", whose first step is the root. all_of is true
    // when there are no steps, hence the separate test for an empty path.
    const bool staysInside =
        std::ranges::all_of(steps, [](const Path& step) { return IsPlainName(step.native()); });
    return staysInside && !steps.empty() ? std::optional(folder / steps) : std::nullopt;
}

std::string_view FileNameOf(std::string_view link) {
    // Without a slash, rfind gives npos, and npos + 1 is 0, so the whole link is the name. The
    // view points into the caller's text and must not outlive it.
    return link.substr(link.rfind('/') + 1);
}

bool IsFilePresent(std::string_view fileToSearch, const Path& directory) {
    std::error_code ignored;
    fs::create_directories(directory, ignored);
    const std::optional<Path> file = FileIn(directory, fileToSearch);
    return file && fs::is_regular_file(*file, ignored);
}

void DeleteSubfolders(const Path& folder) {
    std::error_code ignored;
    // The list is complete before anything is removed, so deleting cannot disturb the iteration. A
    // missing folder gives an empty list.
    const std::vector<fs::directory_entry> entries(fs::directory_iterator(folder, ignored), {});
    for (const fs::directory_entry& entry : entries) {
        if (entry.is_directory(ignored)) fs::remove_all(entry, ignored);
    }
}

bool Save(const Path& file, std::string_view bytes) {
    if (WriteFileAtomically(file, bytes)) return true;
    LogWarning("Cannot write {}", file.string());
    return false;
}

}  // namespace pellamora::promotion
