/*
 * Maps a request target to a file on disk and a media type. The target loses its query, is
 * percent-decoded and is vetted as text before the disk is consulted. The resolved path is then
 * compared with the resolved root, since a link may lead elsewhere.
 */
#include "rooms/server/public_files.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace rooms {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> PercentDecode(std::string_view text) {
    std::string decoded;
    for (; !text.empty(); text.remove_prefix(1)) {
        auto byte = static_cast<unsigned char>(text.front());
        if (byte == '%') {
            // The end pointer shows whether both digits were hex: `%2e` gives a dot, while `%2g`
            // stops after one and is refused.
            if (text.size() < 3 || std::from_chars(&text[1], &text[2] + 1, byte, 16).ptr != &text[2] + 1) {
                return std::nullopt;
            }
            text.remove_prefix(2);
        }
        // Tested after decoding, so `%00` cannot cut the path short as a C string.
        if (byte < ' ') return std::nullopt;
        decoded.push_back(static_cast<char>(byte));
    }
    return decoded;
}

}  // namespace

std::optional<fs::path> FindPublicFile(const fs::path& root, std::string_view target) {
    std::optional<std::string> name = PercentDecode(target.substr(0, target.find('?')));
    if (root.empty() || !name || !name->starts_with('/') || name->find("/.") != std::string::npos) {
        return std::nullopt;
    }
    if (name->ends_with('/')) *name += "index.html";

    std::error_code error;
    const fs::path base = fs::canonical(root, error);
    if (error) return std::nullopt;
    // Joining an absolute path would replace `base`, so the leading slash goes first.
    const fs::path file = fs::canonical(base / fs::path(*name).relative_path(), error);
    if (error || !fs::is_regular_file(file, error)) return std::nullopt;
    // Compared by component: `/srv/public` is not inside `/srv/pub`.
    const bool isInside =
        std::mismatch(base.begin(), base.end(), file.begin(), file.end()).first == base.end();
    return isInside ? std::optional(file) : std::nullopt;
}

std::string_view ContentType(const fs::path& file) {
    constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
        {".html", "text/html; charset=utf-8"},
        {".txt", "text/plain; charset=utf-8"},
        {".xml", "application/xml"},
        {".css", "text/css"},
        {".json", "application/json"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".svg", "image/svg+xml"},
    };
    for (const auto& [extension, type] : kTypes) {
        // Case matters: `.PNG` gets the fallback.
        if (file.extension() == extension) return type;
    }
    return "application/octet-stream";
}

}  // namespace rooms
