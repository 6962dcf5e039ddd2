/*
 * Describes rooms by board and by kind of online match. The board is stored under the usual key in
 * both kinds, while the key listed for matchmaking depends on the setting, which keeps the two
 * kinds apart.
 */
#include "online/service/board_rooms.h"

#include "board/map/board_file.h"
#include "core/app_settings.h"
#include "online/service/network_service.h"

namespace pellamora {
namespace {

/// Marks a room of the event-driven match, which lists its board under this key and not under the usual one.
constexpr const char* kEventBoardKey = "evmn";

}  // namespace

bool UsesEventDrivenMatch() {
    return AppSettings()["server"]["event_driven_match"].Bool();
}

rooms::RoomOptions OptionsForBoard(const std::string& board, int maxPlayers) {
    const char* listed = UsesEventDrivenMatch() ? kEventBoardKey : INetworkService::MAP_NAME_KEY;
    // Without the event-driven match both entries have the same key and value and so name one
    // property.
    return {.maxPlayers = static_cast<std::uint8_t>(maxPlayers),
            .properties = {{INetworkService::MAP_NAME_KEY, board}, {listed, board}},
            .listedKeys = {listed}};
}

rooms::RoomFilter FilterFor(const rooms::RoomOptions& options) {
    // Needs at least one listed key that is also among the properties, as OptionsForBoard
    // provides.
    const std::string& listed = options.listedKeys.front();
    return {{{listed, options.properties.at(listed)}}, options.maxPlayers};
}

std::optional<std::string> BoardOfRoom(const rooms::Room& room) {
    const auto* board = rooms::Find<std::string>(room.properties, INetworkService::MAP_NAME_KEY);
    if (!board || !std::ranges::count(BoardNames(), *board)) {
        LogWarning("The room names no board of ours");
    } else if (room.properties.contains(kEventBoardKey) != UsesEventDrivenMatch()) {
        LogWarning("The room plays the other kind of online match");
    } else {
        return *board;
    }
    return std::nullopt;
}

}  // namespace pellamora
