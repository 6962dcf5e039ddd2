/*
 * Ties a cell's object to the pieces standing on it and to its lifts. The cell is measured once,
 * when it is built, and both the pieces' places and the lifts refer to that measurement. Each
 * change of occupants rearranges all who remain.
 */
#include "board/map/block.h"

#include "board/piece/player.h"
#include "board/piece/player_placement.h"
#include "core/locator.h"
#include "core/utility.h"
#include "engine/render/sprite_renderer.h"
#include "ui/audio/audio_manager.h"

namespace pellamora {
namespace {

// Matches the largest number of places that SlotsFor hands out.
constexpr int kMostOccupants = 4;

}  // namespace

SNLBlock::SNLBlock(int blockNumber, const MapData& mapData)
    : mapData_(mapData), blockNumber_(blockNumber), object_(mapData.BlockContainer->Child(blockNumber)) {
    // The start cell has an offset of its own for its centre.
    const Vec2 offset = blockNumber == 0 ? mapData.StartCenterOffset : mapData.CenterOffset;
    meta_ = MeasureBlock(object_->Position(), BlockRenderer().Size(), offset, mapData.PosOffset);
}

SpriteRenderer& SNLBlock::BlockRenderer() const {
    return *object_->Get<SpriteRenderer>();
}

void SNLBlock::AddOccupant(Player& player) {
    std::erase(occupants_, nullptr);  // Pieces of players who have left a room.
    // Dead handles must be gone before this count, or they would take up room on a full cell. A
    // piece already here is not added twice.
    if (NumberOfOccupants() == kMostOccupants || std::ranges::count(occupants_, Handle<Player>(player)))
        return;
    occupants_.emplace_back(player);
    PlaceOccupants();
}

void SNLBlock::RemoveOccupant(Player& player) {
    std::erase(occupants_, nullptr);
    // The others move only if the piece was really here.
    if (std::erase(occupants_, Handle<Player>(player))) PlaceOccupants();
}

void SNLBlock::PlaceOccupants() {
    const std::vector<Vec3> slots = SlotsFor(meta_, NumberOfOccupants());
    for (size_t i = 0; i < slots.size(); ++i) {
        // A slot goes with the order of arrival, so when the first of three leaves, the other two
        // move up to the front and back places.
        occupants_[i]->Object().Get<PlayerPlacement>()->UpdatePlacement(slots[i]);
    }
}

Routine SNLBlock::MoveTo(Vec3 to) {
    AudioManager::instance->Play(SoundType::OtherSounds, AudioManager::blockMove);
    co_await Slide(meta_.Position, to);
}

Routine SNLBlock::ResetPosition() {
    // Starts from wherever the cell is now, since a lift may have been cut short.
    co_await Slide(object_->Position(), meta_.Position);
}

RoutineHandle SNLBlock::Slide(Vec3 from, Vec3 to) {
    // The last lifted cell is sent back after every step, so two slides can meet; the later one has the say.
    slide_.Stop();
    slide_ = Locator::CoroutineInvoker->StartRoutine(
        Utility::MoveTo(object_, from, to, mapData_.BlockSpeed, false));
    return slide_;
}

}  // namespace pellamora
