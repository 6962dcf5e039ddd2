/*
 * Finds, reads and lists files below one shared folder, which is "assets" until SetFolder replaces
 * it. Require and Read turn a missing file into an AssetError.
 */
#include "engine/storage/assets.h"

#include <algorithm>

#include "engine/storage/files.h"

namespace engine::assets {
namespace {

std::filesystem::path& Folder() {
    static std::filesystem::path folder = "assets";
    return folder;
}

AssetError Missing(std::string_view name) {
    // NOLINTNEXTLINE(modernize-return-braced-init-list): the inherited constructor is explicit.
    return AssetError("missing asset " + PathOf(name));
}

}  // namespace

void SetFolder(std::string folder) {
    Folder() = std::move(folder);
}

std::string PathOf(std::string_view name) {
    return Folder() / name;
}

bool Exists(std::string_view name) {
    std::error_code ignored;
    // With an error code this overload returns false on a failure instead of throwing.
    return std::filesystem::exists(Folder() / name, ignored);
}

void Require(std::string_view name) {
    if (!Exists(name)) throw Missing(name);
}

std::string Read(std::string_view name) {
    std::optional<std::string> content = ReadFile(Folder() / name);
    if (!content) throw Missing(name);
    // Without the move the text would be copied out of the optional.
    return std::move(*content);
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(Folder() / folder, ignored)) {
        // The extension is compared with its dot: ".toml" turns "level.toml" into "level".
        if (entry.path().extension() == extension) names.push_back(entry.path().stem());
    }
    // Directory iteration has no defined order.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine::assets
