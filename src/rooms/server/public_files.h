// Which file an HTTP request names.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace rooms {

// Empty unless `target` leads to a regular file inside `root`, links resolved. Hidden files are not served.
std::optional<std::filesystem::path> FindPublicFile(const std::filesystem::path& root,
                                                    std::string_view target);

std::string_view ContentType(const std::filesystem::path& file);

}  // namespace rooms
