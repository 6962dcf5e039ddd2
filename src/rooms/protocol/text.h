// Text on the wire is UTF-8 without NUL, so that whatever a peer sends is safe to draw.
#pragma once

#include <string_view>

namespace rooms {

// The longest valid start of `text` that fits `maxBytes`.
std::string_view ValidPrefix(std::string_view text, std::size_t maxBytes = std::string_view::npos);

}  // namespace rooms
