#pragma once

#include <cstdint>

namespace pellamora {

/// The codes of the board game's room events. 1 to 7 belong to the event-driven match; the friends' match
/// sends its moves under 1 and its snapshots under 6, so a room runs only one of the two.
enum class NetworkEvent : std::uint8_t {
    ON_MAP_LOAD = 1,
    SPAWN_PLAYER = 2,
    ON_PLAYER_SPAWN = 3,
    GAME_START = 4,
    PLAY_TURN = 5,
    ON_TURN_END = 6,
    GAME_END = 7,
    ON_HOST_READY = 8,
    ON_SEND_TEXT = 9,
    ON_SEND_EMOJI = 10,
};

constexpr std::uint8_t CodeOf(NetworkEvent event) {
    return static_cast<std::uint8_t>(event);
}

struct RoomProperties {
    static constexpr const char* PLAYER_LOAD_COUNT = "PLAYER_LOAD_COUNT";
};

struct PlayerProperties {
    static constexpr const char* PLAYER_READY = "PLAYER_READY";
};

}  // namespace pellamora
