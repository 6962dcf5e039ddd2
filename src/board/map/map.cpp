/*
 * Holds the cells of a board and keeps the obstacles attached to them in step with the match. An
 * obstacle's place in the list built on creation is its number in the methods that read out or
 * restore states, so that order must stay as it is. Lifting a cell runs as a routine that reports
 * its end through a flag, and the banner's events move the centre of the view.
 */
#include "board/map/map.h"

#include "board/obstacles/move_to_obstacle.h"
#include "board/states/gameplay_singleplayer.h"
#include "online/eventmatch/player_service_relay.h"
#include "online/service/network_view.h"
#include "publisher/ads/ad_loader.h"

namespace pellamora {
namespace {

constexpr float kBannerShift = 2.5f;

}  // namespace

void Map::OnCreate() {
    // MapSize is the last cell's number, so there is one cell more than that. The cells must exist
    // before the obstacles below are attached to them.
    for (int number = 0; number <= MapData.MapSize; ++number) {
        blocks_.push_back(std::make_unique<SNLBlock>(number, MapData));
    }
    for (IMoveToObstacle* obstacle : Object().GetAllInChildren<IMoveToObstacle>()) {
        // An obstacle that is inactive at this point gets no place in the list and no cell.
        if (!obstacle->transform().IsActiveInHierarchy()) continue;
        moveToObstacles_.push_back(obstacle);
        GetBlock(obstacle->StartBlockIndex()).AddObstacle(*obstacle);
    }
}

void Map::OnStart() {
    GameplaySingleplayer::OnGameComponentsLoaded.Subscribe(*this, &Map::OnGameComponentsLoaded);
    PlayerServiceRelay::OnGameComponentsLoaded.Subscribe(*this, &Map::OnGameComponentsLoaded);
    AdMobAdLoader::OnBannerAdLoaded.Subscribe(*this, &Map::HandleOnBannerAdLoaded);
    // Only a view that belongs to someone else switches the board off; a board with no view stays
    // on.
    if (const auto* view = Object().Get<NetworkView>(); view && !view->IsMine()) Object().SetActive(false);
}

void Map::UpdateMap(int current, int next) {
    // Must come before the start of the routine: a step without a lift awaits nothing, and
    // clearing the flag afterwards could wipe out its answer.
    isMapUpdated_ = false;
    StartRoutine(UpdateMapCo(current, next));
}

Routine Map::UpdateMapCo(int current, int next) {
    // If the next cell lies 1.5 higher and BlockDiff.y is 1, the current one rises by 0.5, which
    // leaves a step of exactly 1. A step down gives a negative excess and no lift.
    const float excess = GetBlockDiff(GetBlock(current), GetBlock(next)) - MapData.BlockDiff.y;
    if (excess > 0) co_await UpdateBlock(GetBlock(current), excess);
    isMapUpdated_ = true;
}

Routine Map::UpdateBlock(IBlock& block, float height) {
    // Noted before the wait, so that ResetPreviousBlock knows the cell even while it is still
    // rising.
    prevBlock_ = &block;
    co_await block.MoveTo(block.BlockMeta().Position + Vec3(0, height, 0));
}

void Map::ResetPreviousBlock() {
    if (prevBlock_) StartRoutine(prevBlock_->ResetPosition());
}

float Map::GetBlockDiff(const IBlock& currentBlock, const IBlock& nextBlock) {
    return nextBlock.BlockMeta().Position.y - currentBlock.BlockMeta().Position.y;
}

void Map::ChangeStartBlockIndex(int startIndexOld, int startIndexNew, IMoveToObstacle& obstacle) {
    // Removing first keeps the obstacle in place when both indexes are the same.
    RemoveObstacle(startIndexOld);
    GetBlock(startIndexNew).AddObstacle(obstacle);
}

std::vector<int> Map::UsedObstacles() const {
    std::vector<int> places;
    for (int place = 0; place < ObstacleCount(); ++place) {
        if (moveToObstacles_[place]->IsUsed()) places.push_back(place);
    }
    return places;
}

void Map::SetUsedObstacles(const std::vector<int>& places) {
    for (int place = 0; place < ObstacleCount(); ++place) {
        // Obstacles that are not listed are set back to unused, and SetUsed is called just for
        // those whose state differs.
        const bool used = std::ranges::count(places, place) > 0;
        if (moveToObstacles_[place]->IsUsed() != used) moveToObstacles_[place]->SetUsed(used);
    }
}

std::vector<int> Map::RandomObstaclesArrayGenerator() const {
    const int count = ObstacleCount();
    // Seven obstacles give three draws. Since a draw may repeat or hit something other than a
    // snake, fewer than three snakes may end up hidden.
    std::vector<int> places(count / 2);
    for (int& place : places) place = Rng().Range(0, count);
    return places;
}

void Map::RandomObstacles(const std::vector<int>& randomArr) {
    for (int place = 0; place < std::ssize(moveToObstacles_); ++place) {
        IMoveToObstacle& obstacle = *moveToObstacles_[place];
        if (obstacle.transform().tag == kSnakeTag) ShowSnake(obstacle, !std::ranges::count(randomArr, place));
    }
}

std::vector<int> Map::HiddenSnakes() const {
    std::vector<int> places;
    for (int place = 0; place < ObstacleCount(); ++place) {
        const GameObject& obstacle = moveToObstacles_[place]->transform();
        if (obstacle.tag == kSnakeTag && !obstacle.IsActive()) places.push_back(place);
    }
    return places;
}

void Map::ShowSnake(IMoveToObstacle& snake, bool shown) {
    IBlock& head = GetBlock(snake.StartBlockIndex());
    // Children of the cell's object are the pieces on it. A snake under a piece keeps its present
    // state, shown or hidden.
    if (head.BlockTransform().ChildCount() > 0 || snake.transform().IsActive() == shown) return;
    snake.transform().SetActive(shown);
    if (!shown) {
        // The cell holds its own link to the obstacle, so hiding the object must also cut that
        // link. When shown again, the snake doesn't displace an obstacle that the cell already
        // has.
        head.RemoveObstacle();
    } else if (!head.MoveToObstacle()) {
        head.AddObstacle(snake);
    }
}

void Map::OnGameComponentsLoaded() {
    if (AdMobAdLoader::bannerAdDisplayed) {
        shifted_ = true;
    } else {
        MapData.MapCenter.y += kBannerShift;
    }
}

// A centre at 10 goes to 12.5 when the match starts without a banner, and the first banner brings
// it back to 10. The flag keeps later ones from lowering it again.
void Map::HandleOnBannerAdLoaded() {
    if (!AdMobAdLoader::bannerAdDisplayed || shifted_) return;
    MapData.MapCenter.y -= kBannerShift;
    shifted_ = true;
}

}  // namespace pellamora
