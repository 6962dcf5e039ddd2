#pragma once

// The two lists of the state sync, as streams in the record format MS-NRBF.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tankgame/rules/player_data.h"

namespace pellamora::Brastow::nrbf {

// What a reader takes, and so all that a writer writes: a list's room for items, and one string's bytes.
inline constexpr int kMaxItems = 256;
inline constexpr std::size_t kMaxTextBytes = 256;

/// The records as the platform's serialiser writes them, then zeros up to the size of a buffer that began
/// at 256 bytes and doubled as it filled. Nothing for a list past the bounds, which no reader would take.
std::optional<std::string> Write(const std::vector<PlayerData>& tanks);
std::optional<std::string> Write(const std::vector<int>& numbers);

/// Each knows its one type of list. It gives nothing for any other stream, or one that breaks a bound.
std::optional<std::vector<PlayerData>> ReadTanks(std::string_view stream);
std::optional<std::vector<int>> ReadNumbers(std::string_view stream);

}  // namespace pellamora::Brastow::nrbf
