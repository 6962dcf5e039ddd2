#pragma once

#include "core/prelude.h"

namespace pellamora {

class IBlock;
class IMoveToObstacle;
class Map;
class Player;

/// On every piece: runs the obstacle of the cell that the piece has landed on.
class PlayerObstacleCheck final : public Component {
public:
    /// Where the piece stands once the check is done.
    IBlock* NewBlock = nullptr;
    bool IsObstacleCheckDone = true;

    /// True when the cell holds an obstacle, which has then begun.
    bool Check(int blockNumber);

protected:
    void OnCreate() override;

private:
    Routine Run(IMoveToObstacle& obstacle);

    Handle<Player> player_;
    Handle<Map> map_;
};

}  // namespace pellamora
