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
    /// For one that a move changes for good: it is spent, or waits at its other end. Setting this brings a
    /// board that missed the move into line.
    virtual bool IsUsed() const { return false; }
    virtual void SetUsed(bool /*used*/) {}
    /// The name of the class.
    virtual std::string_view Kind() const = 0;
};

}  // namespace pellamora
