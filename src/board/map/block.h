#pragma once

#include <vector>

#include "board/map/block_meta.h"
#include "board/map/map_data.h"

namespace engine {
class SpriteRenderer;
}

namespace pellamora {

class IMoveToObstacle;
class Player;

/// One cell of the board.
class IBlock : public Tracked {
public:
    virtual ~IBlock() = default;

    virtual int BlockNumber() const = 0;
    /// The cell's object, whose only children are the pieces on it.
    virtual GameObject& BlockTransform() const = 0;
    virtual SpriteRenderer& BlockRenderer() const = 0;
    virtual const pellamora::BlockMeta& BlockMeta() const = 0;
    /// Null when the cell has none.
    virtual IMoveToObstacle* MoveToObstacle() const = 0;
    virtual int NumberOfOccupants() const = 0;
    virtual const std::vector<Handle<Player>>& Occupants() const = 0;

    /// Both arrange the pieces that are on the cell afterwards. A fifth piece is ignored.
    virtual void AddOccupant(Player& player) = 0;
    virtual void RemoveOccupant(Player& player) = 0;
    virtual void AddObstacle(IMoveToObstacle& obstacle) = 0;
    virtual void RemoveObstacle() = 0;

    /// From its place of rest, with a sound.
    virtual Routine MoveTo(Vec3 to) = 0;
    virtual Routine ResetPosition() = 0;
};

class SNLBlock final : public IBlock {
public:
    SNLBlock(int blockNumber, const MapData& mapData);

    int BlockNumber() const override { return blockNumber_; }
    GameObject& BlockTransform() const override { return *object_; }
    SpriteRenderer& BlockRenderer() const override;
    const pellamora::BlockMeta& BlockMeta() const override { return meta_; }
    IMoveToObstacle* MoveToObstacle() const override { return obstacle_; }
    int NumberOfOccupants() const override { return static_cast<int>(occupants_.size()); }
    const std::vector<Handle<Player>>& Occupants() const override { return occupants_; }

    void AddOccupant(Player& player) override;
    void RemoveOccupant(Player& player) override;
    void AddObstacle(IMoveToObstacle& obstacle) override { obstacle_ = &obstacle; }
    void RemoveObstacle() override { obstacle_ = nullptr; }

    Routine MoveTo(Vec3 to) override;
    Routine ResetPosition() override;

private:
    void PlaceOccupants();
    RoutineHandle Slide(Vec3 from, Vec3 to);

    const MapData& mapData_;
    int blockNumber_;
    Handle<GameObject> object_;
    pellamora::BlockMeta meta_;
    IMoveToObstacle* obstacle_ = nullptr;  // Lives as long as the map.
    std::vector<Handle<Player>> occupants_;
    RoutineHandle slide_;
};

}  // namespace pellamora
