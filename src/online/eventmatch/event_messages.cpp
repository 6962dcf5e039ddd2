/*
 * Writes the event match's messages and judges those that arrive. Entries are fetched by position
 * and type as pointers and tested before use, so malformed content ends in a refusal or false.
 * Nothing here changes the match; the callers act on the answer.
 */
#include "online/eventmatch/event_messages.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/game_types.h"
#include "online/service/room_client.h"

namespace pellamora {
namespace {

/// In world units for the offset, and as a factor for the scale.
constexpr float kLargestAvatarValue = 4;

bool Holds(const int* number, int expected) {
    return number && *number == expected;
}

bool IsAvatar(const rooms::NetworkObject& object, std::string_view mapName) {
    const rooms::Value data = object.data;
    const auto isNamed = [&](AvatarColor color) {
        return object.templateName == fmt::format("{}/{}", mapName, NameOf(color));
    };
    // The limit holds in both directions: -4 and 4 pass, 4.5 does not. NaN fails as well, because
    // its comparison is false.
    const auto isModest = [](const float* value) { return value && std::abs(*value) <= kLargestAvatarValue; };
    return std::ranges::any_of(kAvatarColors, isNamed) && isModest(data.At<float>(1)) &&
           isModest(data.At<float>(2));
}

}  // namespace

void SendNetworkEvent(NetworkEvent code, rooms::Receivers receivers, rooms::Value data) {
    RoomClient().RaiseEvent(CodeOf(code), std::move(data), receivers);
}

rooms::List WriteTurnOrder(const TurnOrder& order) {
    rooms::List content{order.playerId};
    // The snakes take position 1 only when there are some, which is where ReadTurnOrder looks for
    // them on a board that redraws.
    if (order.hiddenSnakes) content.emplace_back(*order.hiddenSnakes);
    return content;
}

Checked<TurnOrder> ReadTurnOrder(const rooms::Value& content, int playerCount, const BoardLimits& board) {
    const int* id = content.At<int>(0);
    // Player ids start at 1: with two players, 1 and 2 pass, 0 and 3 are refused.
    if (!id || *id < 1 || *id > playerCount) return {.refusal = "it names no player"};
    if (!board.redrawsSnakes) return {TurnOrder{*id}};
    const auto* snakes = content.At<rooms::IntArray>(1);
    if (!snakes || !AreObstaclePlaces(*snakes, board)) return {.refusal = "its snakes are not this board's"};
    return {TurnOrder{*id, *snakes}};
}

Checked<bool> ReadTurnEnd(const rooms::Value& content, int sender, int actorInTurn) {
    // A late report is refused here once the turn has passed to another player.
    if (sender != actorInTurn) return {.refusal = "it is not that player's turn"};
    const bool* isRepeat = content.At<bool>(0);
    if (!isRepeat) return {.refusal = "it does not say who goes next"};
    return {*isRepeat};
}

bool IsGameEnd(const rooms::Value& content, int sender, int actorInTurn) {
    // Only presence and type are tested, so an empty text passes.
    return sender == actorInTurn && content.At<std::string>(0) && content.At<std::string>(1) &&
           content.At<std::string>(2);
}

bool IsNextObject(const rooms::NetworkObject& object, const Belongings& owner, std::string_view mapName) {
    const rooms::Value data = object.data;
    // The count of objects so far picks the one kind that may come next, and a fifth is refused.
    // The caller must keep the count and the piece's view id current, as the avatar and the panel
    // have to name that piece.
    switch (owner.objectCount) {
        case 0:
            // The bool at position 1 need only be present; either value passes.
            return object.templateName == "Player" && Holds(data.At<int>(0), owner.playerId) &&
                   data.At<bool>(1);
        case 1: return object.templateName == "PlayerCamera";
        case 2: return IsAvatar(object, mapName) && Holds(data.At<int>(0), owner.pieceViewId);
        case 3: return object.templateName == "PlayerHud" && Holds(data.At<int>(0), owner.pieceViewId);
        default: return false;
    }
}

}  // namespace pellamora
