#pragma once

#include "core/prelude.h"

namespace pellamora {

/// What the players of a local match share: the speed and six buttons and the tutorial. Template "GameHud".
class GameHud final : public Component {
public:
    /// The ad of that button has granted its reward. While RewardedSix is set, the next roll is a six.
    static inline bool RewardedSpeed = false;
    static inline bool RewardedSix = false;
};

}  // namespace pellamora
