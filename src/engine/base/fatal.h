#pragma once

namespace engine {

/// Ends the process over a mistake in our own code. Never for bad input.
[[noreturn]] void Fatal(const char* what);

}  // namespace engine
