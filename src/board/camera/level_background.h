#pragma once

#include "core/prelude.h"

namespace pellamora {

class Player;

/// The far scenery of a theme: a canvas behind the board that stays put while the board scrolls.
class LevelBackground final : public Component {
public:
    /// The piece that it was made for.
    Handle<pellamora::Player> Player;

    /// A canvas fills the view of whichever camera draws, so there is none to hand over.
    void Initialize(Handle<pellamora::Player> player) { Player = std::move(player); }
};

}  // namespace pellamora
