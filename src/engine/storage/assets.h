#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An asset is missing or wrong. The message is one line that names the file and the entry.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The read-only files that ship with the game, named by their path below the assets folder.
namespace assets {

void SetFolder(std::string folder);
std::string PathOf(std::string_view name);
bool Exists(std::string_view name);
/// Throws AssetError when the asset is missing, as does Read.
void Require(std::string_view name);
std::string Read(std::string_view name);
/// The files in `folder` that end in `extension`, without it, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace assets
}  // namespace engine
