#pragma once

#include "core/prelude.h"

namespace pellamora {

class Player;

/// What waits on a cell and takes the piece that stops there to another.
class IMoveToObstacle {
public:
    virtual ~IMoveToObstacle() = default;

    virtual int StartBlockIndex() const = 0;
    virtual int EndBlockIndex() const = 0;
    virtual GameObject& transform() const = 0;
    /// Ends when the piece is in place.
    virtual Routine Move(Player& player) = 0;
    /// The name of the class.
    virtual std::string_view Kind() const = 0;
};

}  // namespace pellamora
