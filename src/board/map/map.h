#pragma once

#include <memory>
#include <vector>

#include "board/map/block.h"

namespace pellamora {

/// The board of a match, on the root of its map scene: the cells, with who and what is on each.
class Map final : public Component {
public:
    /// The tag of the obstacles that RandomObstacles shows and hides.
    static constexpr std::string_view kSnakeTag = "snake";

    explicit Map(pellamora::MapData data) : MapData(std::move(data)) {}

    pellamora::MapData MapData;

    const std::vector<std::unique_ptr<IBlock>>& Blocks() const { return blocks_; }
    /// From 0 to MapData.MapSize.
    IBlock& GetBlock(int blockNumber) const { return *blocks_.at(blockNumber); }
    void AddOccupant(int blockNumber, Player& player) { GetBlock(blockNumber).AddOccupant(player); }
    void RemoveOccupant(int blockNumber, Player& player) { GetBlock(blockNumber).RemoveOccupant(player); }

    /// Lifts cell `current` if `next` is too high to step onto. The step may go on once IsMapUpdated.
    void UpdateMap(int current, int next);
    bool IsMapUpdated() const { return isMapUpdated_; }
    /// Sends the cell that was lifted last back to its place.
    void ResetPreviousBlock();
    /// How much higher `nextBlock` lies.
    static float GetBlockDiff(const IBlock& currentBlock, const IBlock& nextBlock);

    void ChangeStartBlockIndex(int startIndexOld, int startIndexNew, IMoveToObstacle& obstacle);
    void RemoveObstacle(int startIndexOld) { GetBlock(startIndexOld).RemoveObstacle(); }
    int ObstacleCount() const { return static_cast<int>(moveToObstacles_.size()); }
    /// The places in the list of obstacles of those that moves have changed.
    std::vector<int> UsedObstacles() const;
    void SetUsedObstacles(const std::vector<int>& places);
    /// Places in the list of obstacles: half as many as there are, repeats allowed.
    std::vector<int> RandomObstaclesArrayGenerator() const;
    /// Hides the listed snakes and shows the others, except those with a piece on their head.
    void RandomObstacles(const std::vector<int>& randomArr);
    /// The places of the snakes that are hidden now, for RandomObstacles.
    std::vector<int> HiddenSnakes() const;

    // Without a banner, the view need not reach as far below the start.
    void OnGameComponentsLoaded();
    void HandleOnBannerAdLoaded();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine UpdateMapCo(int current, int next);
    Routine UpdateBlock(IBlock& block, float height);
    void ShowSnake(IMoveToObstacle& snake, bool shown);

    std::vector<std::unique_ptr<IBlock>> blocks_;
    std::vector<IMoveToObstacle*> moveToObstacles_;
    IBlock* prevBlock_ = nullptr;
    bool isMapUpdated_ = false;
    bool shifted_ = false;
};

}  // namespace pellamora
