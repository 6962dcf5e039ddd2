/*
 * Builds the payloads that the clients of a tank game send each other, and checks the ones that
 * arrive. Each writer has a reader that expects the same element order and types. A reader returns
 * either the value with an empty reason or no value with the reason for refusal, so callers get
 * nothing half read. Roll, move and time-out readers first ask the TurnAuthority whether the
 * sender may act. SyncSender picks the one player who sends the full state.
 */
#include "tankgame/online/messages.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tankgame/online/base64.h"
#include "tankgame/online/nrbf.h"
#include "tankgame/rules/squares.h"

namespace pellamora::Brastow::online {
namespace {

constexpr int kLowestRoll = 1;
constexpr int kHighestRoll = 6;
// Far beyond the board, yet a bound on what a peer may place.
constexpr float kFarthestDice = 100;

bool IsRoll(int value) {
    return value >= kLowestRoll && value <= kHighestRoll;
}

// The payload is a list of exactly `size` elements.
const rooms::List* ListOf(const rooms::Value& content, std::size_t size) {
    // Another type and another length both give null, so callers may index up to `size` without a
    // further check.
    const auto* list = content.As<rooms::List>();
    return list && list->size() == size ? list : nullptr;
}

// The one element of a payload.
template <class T>
const T* Single(const rooms::Value& content) {
    const rooms::List* list = ListOf(content, 1);
    // The type must match as well: a list holding the text "3" gives null when an int is asked
    // for.
    return list ? (*list)[0].As<T>() : nullptr;
}

bool IsSquareFor(std::string_view name, Team team) {
    // A tank without a square has an empty name, which suits every team.
    if (name.empty()) return true;
    const auto& squares = AllSquares();
    const bool exists =
        std::any_of(squares.begin(), squares.end(), [&](const Square& s) { return s.name == name; });
    // The square must exist before StepOn is asked about it. A real square that is not on this
    // team's path comes back as the yard step and is refused.
    return exists && StepOn(name, team) != kYardStep;
}

bool IsNearBoard(const rooms::Vector3& point) {
    const std::array coordinates{point.x, point.y, point.z};
    // The limit itself passes: 100 is accepted and 100.5 is not. One bad coordinate, NaN or
    // infinity included, refuses the point.
    return std::all_of(coordinates.begin(), coordinates.end(),
                       [](float c) { return std::isfinite(c) && std::abs(c) <= kFarthestDice; });
}

template <class T>
std::optional<std::vector<T>> DecodeList(const std::string* text,
                                         std::optional<std::vector<T>> (*read)(std::string_view)) {
    // Null means that the element was no string. That, bad base64 and a stream `read` rejects all
    // give the same empty result.
    if (!text) return std::nullopt;
    const std::optional<std::string> stream = FromBase64(*text);
    return stream ? read(*stream) : std::nullopt;
}

Checked<StateSync> Refuse(std::string_view why) {
    return {std::nullopt, why};
}

}  // namespace

rooms::List WriteRoll(int value) {
    return {value};
}

Checked<int> ReadRoll(const rooms::Value& content, int sender, TurnAuthority turn) {
    // The sender is checked before the content, so a message out of turn is refused whatever it
    // holds.
    if (!turn.Allows(sender)) return {std::nullopt, "not from the team in turn"};
    const int* value = Single<int>(content);
    if (!value || !IsRoll(*value)) return {std::nullopt, "no roll from 1 to 6"};
    return {*value, {}};
}

rooms::List WriteMove(std::string_view tankName) {
    // Stored as a std::string, the type that ReadMove asks for.
    return {std::string(tankName)};
}

Checked<std::string> ReadMove(const rooms::Value& content, int sender, TurnAuthority turn,
                              std::span<const std::string> eligibleTanks) {
    if (!turn.Allows(sender)) return {std::nullopt, "not from the team in turn"};
    const auto* name = Single<std::string>(content);
    if (!name) return {std::nullopt, "names no tank"};
    // The name must match an entry exactly, and with no eligible tanks every name is refused. The
    // list has to belong to the roll now being played.
    if (std::find(eligibleTanks.begin(), eligibleTanks.end(), *name) == eligibleTanks.end()) {
        return {std::nullopt, "names a tank the roll does not let move"};
    }
    return {*name, {}};
}

rooms::List WriteTimeOut(int turnsLeft) {
    return {turnsLeft};
}

Checked<int> ReadTimeOut(const rooms::Value& content, int sender, TurnAuthority turn) {
    if (!turn.Allows(sender)) return {std::nullopt, "not from a client that may play the turn"};
    const int* left = Single<int>(content);
    // The full allowance is refused, because a time-out has used up at least one turn. With an
    // allowance of 3, the counts 0, 1 and 2 would pass.
    if (!left || *left < 0 || *left >= kMissedTurnsAllowed) return {std::nullopt, "no count of missed turns"};
    return {*left, {}};
}

std::optional<rooms::List> WriteStateSync(const StateSync& sync) {
    const std::optional<std::string> tanks = nrbf::Write(sync.tanks);
    const std::optional<std::string> missedTurnsLeft = nrbf::Write(sync.missedTurnsLeft);
    // If either list cannot be written there is no message at all, rather than one with a gap.
    if (!tanks || !missedTurnsLeft) return std::nullopt;
    // ReadStateSync finds these eight by position, so a change of order must be made in both
    // places.
    return rooms::List{
        ToBase64(*tanks),  ToBase64(*missedTurnsLeft), sync.dicePosition, sync.timerRunning,
        sync.timerSeconds, NameOf(sync.currentTeam),   sync.shownDice,    sync.diceNo,
    };
}

Checked<StateSync> ReadStateSync(const rooms::Value& content, const SyncLimits& limits) {
    const rooms::List* list = ListOf(content, 8);
    if (!list) return Refuse("not eight elements");
    const auto& items = *list;
    const auto* dice = items[2].As<rooms::Vector3>();
    const bool* timerRunning = items[3].As<bool>();
    const auto* timerSeconds = items[4].As<float>();
    const auto* teamName = items[5].As<std::string>();
    const int* shownDice = items[6].As<int>();
    const int* diceNo = items[7].As<int>();
    // Elements 0 and 1 are missing from this check because DecodeList tests their type itself.
    if (!dice || !timerRunning || !timerSeconds || !teamName || !shownDice || !diceNo) {
        return Refuse("an element of the wrong type");
    }

    auto tanks = DecodeList(items[0].As<std::string>(), nrbf::ReadTanks);
    // The sizes must agree before the loop, which pairs tank i with the team at the same index in
    // the limits.
    if (!tanks || tanks->size() != limits.tankTeams.size()) return Refuse("not a list of this game's tanks");
    for (std::size_t i = 0; i < tanks->size(); ++i) {
        if (!IsSquareFor((*tanks)[i].playerBlock, limits.tankTeams[i])) return Refuse("a tank off its path");
    }
    // Here the full allowance is valid, unlike in ReadTimeOut, since a team may not have missed a
    // turn yet.
    auto missed = DecodeList(items[1].As<std::string>(), nrbf::ReadNumbers);
    // Teams that finished have left the turn order, and their counters with them. A sender may keep a
    // counter for every colour, whatever the game's size: those past its turn order are spare.
    if (!missed || missed->empty() || missed->size() > kAllTeams.size() ||
        std::any_of(missed->begin(), missed->end(), [](int n) { return n < 0 || n > kMissedTurnsAllowed; })) {
        return Refuse("not a count of missed turns for each team");
    }

    const std::optional<Team> team = TeamNamed(*teamName);
    // A known colour is not enough; it must be among the teams of this game.
    if (!team || std::find(limits.teams.begin(), limits.teams.end(), *team) == limits.teams.end()) {
        return Refuse("a team that is not in play");
    }
    // The finite test is needed beside the sign test, since NaN is not below 0 and would slip
    // through.
    if (!IsNearBoard(*dice) || !std::isfinite(*timerSeconds) || *timerSeconds < 0)
        return Refuse("a point or a time out of bounds");
    // A die that shows a face needs a valid roll behind it: shown 5 with roll 0 is refused, while
    // shown 0 with roll 4 passes.
    if (*shownDice != 0 && (!IsRoll(*shownDice) || !IsRoll(*diceNo))) return Refuse("no roll from 1 to 6");
    if (*diceNo != 0 && !IsRoll(*diceNo)) return Refuse("no roll from 1 to 6");

    // The lists are moved out only now, after the last check.
    return {StateSync{.tanks = std::move(*tanks),
                      .missedTurnsLeft = std::move(*missed),
                      .dicePosition = *dice,
                      .timerRunning = *timerRunning,
                      .timerSeconds = *timerSeconds,
                      .currentTeam = *team,
                      .shownDice = *shownDice,
                      .diceNo = *diceNo},
            {}};
}

// Takes the first player who is active, still in the game and has missed turns left, so clients
// with the same data choose the same sender. With actors 4, 7 and 9, where 4 is inactive and 7 is
// out, it is 9.
int SyncSender(std::span<const RoomPlayer> players, std::span<const bool> outOfGame,
               std::span<const int> missedTurnsLeft) {
    for (std::size_t i = 0; i < players.size(); ++i) {
        // The spans may be shorter than the player list: a missing entry means still in the game
        // here, but no turns left on the next line.
        const bool out = i < outOfGame.size() && outOfGame[i];
        const bool hasTurnsLeft = i < missedTurnsLeft.size() && missedTurnsLeft[i] > 0;
        if (!players[i].inactive && !out && hasTurnsLeft) return players[i].actor;
    }
    // When nobody qualifies the first player sends, even if inactive; 0 stands for an empty room.
    return players.empty() ? 0 : players.front().actor;
}

}  // namespace pellamora::Brastow::online
