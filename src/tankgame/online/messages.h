// The five events of an online tank game, and the checks that what arrives passes before anything
// changes. Each client plays the whole game itself, so a message that does not count is dropped whole.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rooms/protocol/value.h"
#include "tankgame/rules/player_data.h"
#include "tankgame/rules/team.h"

namespace pellamora::Brastow::online {

enum class EventCode : std::uint8_t { Roll = 1, TappedMove = 2, Move = 3, TimeOut = 4, StateSync = 5 };

inline constexpr int kMissedTurnsAllowed = 3;

template <class T>
struct Checked {
    std::optional<T> value;
    std::string_view refusal;
};

// Who may decide the turn now: its owner, or the client that plays it after a time-out.
struct TurnAuthority {
    int owner = 0;
    int takenOverBy = 0;

    bool Allows(int sender) const { return sender != 0 && (sender == owner || sender == takenOverBy); }
};

rooms::List WriteRoll(int value);
Checked<int> ReadRoll(const rooms::Value& content, int sender, TurnAuthority turn);

// Either move event: the tank's object name, which must be one the roll lets move.
rooms::List WriteMove(std::string_view tankName);
Checked<std::string> ReadMove(const rooms::Value& content, int sender, TurnAuthority turn,
                              std::span<const std::string> eligibleTanks);

// The missed turns the team in turn may still have.
rooms::List WriteTimeOut(int turnsLeft);
Checked<int> ReadTimeOut(const rooms::Value& content, int sender, TurnAuthority turn);

struct StateSync {
    std::vector<PlayerData> tanks;  // in the order of the game's tank list
    std::vector<int>
        missedTurnsLeft;  // by index in the turn order, finished teams left out; spares may follow
    rooms::Vector3 dicePosition;
    bool timerRunning = false;
    float timerSeconds = 0;
    Team currentTeam = Team::Red;
    int shownDice = 0;  // 0 while no roll waits for its move
    int diceNo = 0;

    bool operator==(const StateSync&) const = default;
};

// What a sync must fit: the colour of each of this game's tanks, and the teams that started the game.
// Whether it fits the turn order follows only from its positions, which the receiver works out.
struct SyncLimits {
    std::span<const Team> tankTeams;
    std::span<const Team> teams;
};

// Nothing when a list is past what a reader takes.
std::optional<rooms::List> WriteStateSync(const StateSync& sync);
Checked<StateSync> ReadStateSync(const rooms::Value& content, const SyncLimits& limits);

// One of the room's players, in the room's order.
struct RoomPlayer {
    int actor = 0;
    bool inactive = false;  // the service keeps it while it is away
};

// The client that sends the state sync to a player who comes back: the first who is here, still in
// the game and has turns left to miss; the first of the room when there is none.
int SyncSender(std::span<const RoomPlayer> players, std::span<const bool> outOfGame,
               std::span<const int> missedTurnsLeft);

}  // namespace pellamora::Brastow::online
