#pragma once

// The care that everything from the publisher's server is handled with: its names, its links and its
// pictures.

#include <filesystem>
#include <optional>

#include "core/prelude.h"
#include "device/http/http_client.h"
#include "engine/render/sprite.h"

namespace pellamora::promotion {

using Path = std::filesystem::path;

inline constexpr device::HttpLimits kVersionLimits{.bytes = 1 << 10};
inline constexpr device::HttpLimits kListLimits{.bytes = 256 << 10};
inline constexpr device::HttpLimits kPictureLimits{.bytes = 2 << 20};

/// Sends a GET and waits for it. A failure leaves a line in the log.
Routine Fetch(std::string address, device::HttpLimits limits, device::Download* result);
/// None unless the bytes are a PNG or JPEG of a sensible size.
Sprite DecodePicture(std::string_view bytes);
Sprite ReadPicture(const Path& file);
/// Opens an http, https or market link outside the app, and no other.
void OpenDownloadedLink(const std::string& link);

/// Below the app's data folder; created when it is missing.
Path DataFolder(std::string_view name);
/// None unless `name` is a plain file name.
std::optional<Path> FileIn(const Path& folder, std::string_view name);
/// None when `relative` would lead out of `folder`.
std::optional<Path> PathIn(const Path& folder, std::string_view relative);
/// The part after the last "/".
std::string_view FileNameOf(std::string_view link);
/// Creates the folder when it is missing.
bool IsFilePresent(std::string_view fileToSearch, const Path& directory);
void DeleteSubfolders(const Path& folder);
/// Atomically. A failure leaves a line in the log.
bool Save(const Path& file, std::string_view bytes);

}  // namespace pellamora::promotion
