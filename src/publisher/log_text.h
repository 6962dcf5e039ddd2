#pragma once

#include <string_view>

namespace pellamora {

/// A flag as the log lines spell it.
constexpr std::string_view TrueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace pellamora
