// Players' names as the screens show them.
#pragma once

#include <string>
#include <string_view>

namespace pellamora {

/// The most characters, of any script, that a name typed in this app has.
inline constexpr int kNameLimit = 12;

/// A name on one line, cut with an ellipsis past kNameLimit: those of other players come from elsewhere,
/// and may be far longer than a plate has room for.
std::string PlateName(std::string_view name);

}  // namespace pellamora
