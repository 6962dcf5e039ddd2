#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

/// The number of characters (code points).
std::size_t Length(std::string_view text);
/// The first `characters` of `text`.
std::string_view Prefix(std::string_view text, std::size_t characters);
/// `text` without malformed bytes, control characters and line breaks.
std::string SingleLine(std::string_view text);

}  // namespace engine::utf8
