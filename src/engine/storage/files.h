#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Creates the folders on the way. Whenever the process dies, the file is either the old or the new one.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

}  // namespace engine
