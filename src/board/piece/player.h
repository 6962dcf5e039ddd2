#pragma once

#include "core/prelude.h"

namespace pellamora {

/// One player's piece on the board.
class Player final : public Component {};

}  // namespace pellamora
