/*
 * Keeps one client's game in step with the games of the other players in the room. Local rolls,
 * moves and time-outs are raised as events; those that arrive are queued and applied in order,
 * once phase_ and the dice show that this client has caught up. OnUpdate drives this, along with
 * the turn clock, the watch on the network and the state syncs. A client that loses the room
 * counts as away and applies no queued events until a state sync replaces what it missed.
 */
#include "tankgame/online/online_link.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/core.h>

#include "online/service/room_client.h"
#include "tankgame/online/join_or_create_room.h"
#include "tankgame/online/standing.h"
#include "tankgame/play/add_delay.h"
#include "tankgame/play/dice_controller.h"
#include "tankgame/play/game_controller.h"
#include "tankgame/play/game_variables.h"
#include "tankgame/play/player_scale_controller.h"
#include "tankgame/play/player_script.h"
#include "tankgame/rules/line_up.h"
#include "tankgame/screens/game_selection.h"
#include "tankgame/screens/transition_manager.h"
#include "ui/kit/palette.h"

namespace pellamora::Brastow {
namespace {

using online::EventCode;

constexpr float kNoticeSeconds = 2;
// Each client's own view of the finishing order, for one who comes back having missed some of it.
constexpr char kFinishersKey[] = "tankFinishers";
constexpr float kCountdownFromSeconds = 50;
constexpr float kGreenAbove = 0.25f;

template <typename T>
bool Holds(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Rounds halves to the even neighbour, as the turn clock counts.
float WholeSeconds(float seconds) {
    return std::nearbyint(seconds);
}

bool DiceIsRolling() {
    return DiceController::Instance->IsRolling();
}

}  // namespace

void OnlineLink::OnCreate() {
    GameLink::OnCreate();
    ListenTo(RoomClient());
    localActor_ = RoomClient().LocalActorNumber();
    const std::vector<Team> lineUp =
        LineUpFor(GameSelection::game, GameSelection::currentOptionSelected).teams;
    const std::vector<int>& tags = JoinOrCreateRoom::relayPlayerTag;
    for (std::size_t i = 0; i < lineUp.size(); ++i) {
        // Teams and tags pair up by position: with three teams and two tags, the third team
        // belongs to kNoActor.
        owners_[lineUp[i]] = i < tags.size() ? tags[i] : rooms::kNoActor;
        missedTurnsLeft_[lineUp[i]] = online::kMissedTurnsAllowed;
    }
    for (const ObjectRef& notice :
         {timerGameObject, timeOut, opponentLeft, waitingForConnection, inactivePopUp}) {
        notice->SetActive(false);
    }
}

bool OnlineLink::IsLocalTurn() const {
    const auto& team = GameController::currentTeam;
    // An away client may not act even on its own turn, since the others may have played on without
    // it.
    return team && !isOut_ && owners_[*team] == localActor_ && !isInActive_[*team];
}

std::optional<Team> OnlineLink::LocalTeam() const {
    for (Team team : kAllTeams) {
        if (owners_[team] == localActor_) return team;
    }
    return std::nullopt;
}

// Unlike LocalTeam, this also asks that the team started the game, so a player without such a team
// gives nothing.
std::optional<Team> OnlineLink::TeamOf(int actor) const {
    for (Team team : kAllTeams) {
        if (owners_[team] == actor && Holds(GameVariables::startingTeams, team)) return team;
    }
    return std::nullopt;
}

// The entry of the client's own team doubles as the away flag. OnUpdate and WatchNetwork set it
// when the room or the network is lost; ApplyStateSync clears it.
bool OnlineLink::IsAway() const {
    const auto local = LocalTeam();
    return local && isInActive_[*local];
}

// No dice turn and no tank drives, so the positions are settled. State syncs are applied at such a
// point, and also sent at one unless the game has ended.
bool OnlineLink::IsAtRest() const {
    return !DiceIsRolling() && (phase_ == Phase::Roll || phase_ == Phase::Rolling);
}

int OnlineLink::OwnerOfTurn() const {
    return GameController::currentTeam ? owners_[*GameController::currentTeam] : rooms::kNoActor;
}

// The owner takes its own turn while it is present; otherwise the first present player in the
// room's order does. With owner 1 inactive and 2 and 3 present, that is 2. Clients reach the same
// answer without asking each other as long as their room lists agree.
int OnlineLink::TakerOfTimedOutTurn() const {
    const auto room = RoomClient().CurrentRoom();
    if (!room) return rooms::kNoActor;
    if (const rooms::Player* owner = room->FindPlayer(OwnerOfTurn()); owner && !owner->isInactive) {
        return owner->actorNumber;
    }
    for (const rooms::Player& player : room->players) {
        if (!player.isInactive) return player.actorNumber;
    }
    return rooms::kNoActor;
}

void OnlineLink::OnRollOffered() {
    phase_ = Phase::Roll;
    StartTimer();
}

void OnlineLink::OnRolled(int value) {
    phase_ = Phase::Rolling;
    RoomClient().RaiseEvent(static_cast<std::uint8_t>(EventCode::Roll), online::WriteRoll(value));
}

void OnlineLink::OnMoveChosen(const Player& tank, bool tapped) {
    const EventCode code = tapped ? EventCode::TappedMove : EventCode::Move;
    RoomClient().RaiseEvent(static_cast<std::uint8_t>(code), online::WriteMove(tank.Object().name));
}

void OnlineLink::OnMoveBegun() {
    // In this phase IsReadyFor refuses every code: a queued roll or time-out waits, and a move is
    // dropped as out of order.
    phase_ = Phase::Moving;
    StopTimer();
    GameVariables::isGameStarted = true;
}

void OnlineLink::OnTeamFinished(Team /*team*/) {
    rooms::IntArray order;
    // The numbers are the values of the enum, which ReportedFinishers uses as indexes into
    // kAllTeams, so the two must keep the same order.
    for (Team each : GameController::quickWinners) order.push_back(static_cast<int>(each));
    RoomClient().SetPlayerProperties(localActor_, {{kFinishersKey, std::move(order)}});
}

// False keeps the turn from passing on, because this client is out or the game is over. Clients
// run this on their own copies of the counters: with 3 missed turns allowed, the third time-out
// brings a team to 0, and the team goes as that turn ends. Its own client leaves, and the others
// drop it.
bool OnlineLink::MayEndTurn() {
    if (isOut_ || EndsTheGame()) return false;
    const Team team = *GameController::currentTeam;
    if (missedTurnsLeft_[team] == 0 && !IsDropped(team)) {
        Log("************BotCount is zero************");
        if (team == LocalTeam()) {
            LeaveAsOut();
            return false;
        }
        Drop(team);
        if (hasEnded_) return false;
    }
    // The take-over holds for one turn, so the next team starts with its owner alone in charge.
    isBotTurn_ = false;
    takenOverBy_ = rooms::kNoActor;
    return true;
}

bool OnlineLink::IsDropped(Team team) const {
    return Holds(dropped_, team);
}

// Besides answering, this ends the game as soon as there is a winner. hasEnded_ is set before
// EndGame is called and keeps it from being called again.
bool OnlineLink::EndsTheGame() {
    if (hasEnded_) return true;
    const auto winner = online::Winner({.teams = GameVariables::startingTeams,
                                        .finishers = GameController::quickWinners,
                                        .dropped = dropped_});
    if (!winner) return false;
    hasEnded_ = true;
    StopTimer();
    GameController::EndGame(*winner);
    return true;
}

void OnlineLink::Leave() {
    // Set first, so that updates and room callbacks from here on are ignored.
    isOut_ = true;
    JoinOrCreateRoom::EndOnlinePlay();
}

void OnlineLink::GoHome() {
    Leave();
    TransitionManager::instance->LoadNextScene(kHomeScene);
}

void OnlineLink::LeaveAsOut() {
    isOut_ = true;
    StopTimer();
    JoinOrCreateRoom::EndOnlinePlay();
    inactivePopUp->SetActive(true);
}

// Everyone else drops the team alike, so every game shrinks the same way.
void OnlineLink::Drop(Team team) {
    ShowBriefly(*opponentLeft);
    // Winner takes the dropped teams into account, so the team must be listed before EndsTheGame
    // is asked. If the game goes on, the room shrinks, for example from 4 players to 3, and the
    // game becomes Quick3.
    dropped_.push_back(team);
    Log("************One player left Win************");
    if (EndsTheGame()) return;
    Log("************Change max Player count and quick win count************");
    --JoinOrCreateRoom::MaxPlayersPerRoom;
    GameSelection::game = fmt::format("Quick{}", JoinOrCreateRoom::MaxPlayersPerRoom);
    for (Player* tank : GameVariables::PlayersOf(team)) {
        tank->playerBlock = {};
        tank->Object().SetActive(false);
    }
    GameVariables::Instance->YardOf(team).clear();
}

void OnlineLink::ShowBriefly(GameObject& notice) {
    notice.SetActive(true);
    // The delayed call holds a reference, so the notice has to outlive kNoticeSeconds.
    After(kNoticeSeconds, [&notice] { notice.SetActive(false); });
}

// The order of the steps matters. Owed syncs go out before the check for the end, because a player
// who comes back later still has to learn the result. The held sync comes before the received
// events, since it clears them and lifts the away state that blocks them. Syncs are tried again
// afterwards, as the steps between may have brought the game to rest.
void OnlineLink::OnUpdate() {
    if (isOut_) return;
    SendOwedSyncs();
    if (hasEnded_) return;
    // However the room was lost (no network, the app in the background, a connection the server gave up
    // on), this client is away until a sync brings it back.
    if (const auto team = LocalTeam(); team && !RoomClient().InRoom()) isInActive_[*team] = true;
    WatchNetwork();
    RunTimer();
    ApplyHeldSync();
    ApplyReceived();
    SendOwedSyncs();
    // A team that left while the game waited on it would hold everyone up.
    const auto& team = GameController::currentTeam;
    // Once the dice have stopped, an empty eligible list means there is no tank to choose, so the
    // game is not waiting on the team.
    const bool waitsForDecision = phase_ == Phase::Roll || (phase_ == Phase::Rolling && !DiceIsRolling() &&
                                                            !GameController::eligiblePlayersList.empty());
    if (team && IsDropped(*team) && waitsForDecision) GameController::SwitchPlayer(true);
}

void OnlineLink::StartTimer() {
    timerRunning_ = true;
    timerValue_ = 0;
    timerImage->fillAmount = 1;
    ShowAt(*timerGameObject, PointOf(DiceController::Instance->Object()));
}

void OnlineLink::StopTimer() {
    timerRunning_ = false;
    timerValue_ = 0;
    timerImage->fillAmount = 1;
    timerGameObject->SetActive(false);
}

void OnlineLink::RunTimer() {
    if (!VerifyInternet::CheckConnection()) return;
    // The seconds run on even while timerRunning_ is false; what stops is the bar and the
    // time-out. StartTimer counts from 0 again.
    timerValue_ += Time().Delta();
    if (!timerRunning_) return;
    // Whole seconds make the bar move in steps, and the rounding can bring it to 0 up to half a
    // second before kTurnSeconds.
    const float left = std::clamp(1 - WholeSeconds(timerValue_) / kTurnSeconds, 0.0f, 1.0f);
    timerImage->fillAmount = left;
    timerImage->color = left > kGreenAbove ? kit::kGreen.main : kit::kRed.main;
    // On a client that is not the taker the bar stays at 0 and this is called on each update,
    // until the taker's event restarts the clock or this client becomes the taker itself.
    if (left <= 0) TimeOut();
}

void OnlineLink::TimeOut() {
    // A roll under way or a move about to start settles the turn; the time-out waits for neither.
    if (!IsReadyFor(EventCode::TimeOut) || IsAway()) return;
    // The others keep watching until the taker's time-out arrives: the room may not yet know that the
    // owner is gone, and the owner cannot take its own turn from away.
    if (TakerOfTimedOutTurn() != localActor_) return;
    StopTimer();

    const Team team = *GameController::currentTeam;
    isBotTurn_ = true;
    takenOverBy_ = localActor_;
    // The event carries the turns that remain, not a difference, so receivers adopt the number as
    // it is. It has to go out before the roll or move below, because the others accept those from
    // the taker once ApplyTimeOut has recorded it in takenOverBy_.
    missedTurnsLeft_[team] = std::max(0, missedTurnsLeft_[team] - 1);
    RoomClient().RaiseEvent(static_cast<std::uint8_t>(EventCode::TimeOut),
                            online::WriteTimeOut(missedTurnsLeft_[team]));
    if (OwnerOfTurn() == localActor_) ShowBriefly(*timeOut);
    // The clock can run out at either decision: without a roll this client rolls, otherwise it
    // picks among the tanks that the roll lets move.
    if (DiceController::Instance->DiceValue == 0) {
        DiceController::RollDice(false);
    } else if (!GameController::eligiblePlayersList.empty()) {
        GameController::SelectPlayers();
    }
}

void OnlineLink::WatchNetwork() {
    if (!VerifyInternet::CheckConnection()) {
        // The clock stops with the network; ApplyStateSync later sets it to the time that the sync
        // carries.
        timerRunning_ = false;
        if (const auto team = LocalTeam()) isInActive_[*team] = true;
        netTimerValue_ -= Time().Delta();
        isInternetConnected_ = false;
        if (netTimerValue_ <= 0) {
            waitingForConnection->SetActive(false);
            inactivePopUp->SetActive(true);
            return;
        }
        // With 50 seconds or more left the wait is silent. Below that the countdown shows, and at
        // 0 the inactive pop-up takes its place.
        if (netTimerValue_ < kCountdownFromSeconds) {
            waitingForConnectionText->text =
                fmt::format("{}", static_cast<int>(WholeSeconds(netTimerValue_)));
            waitingForConnection->SetActive(true);
        }
        return;
    }
    // A rejoin may be refused for a moment, or still be under way; it is asked again until it holds.
    if (IsAway() && !RoomClient().InRoom()) RoomClient().ReconnectAndRejoin();
    if (isInternetConnected_) return;
    isInternetConnected_ = true;
    waitingForConnectionText->text.clear();
    waitingForConnection->SetActive(false);
}

void OnlineLink::OnJoinFailed(rooms::Error error) {
    // Other errors are not final, since WatchNetwork asks for the rejoin again on a later update.
    if (isOut_ || hasEnded_ || !IsAway() || error != rooms::Error::SeatNotFound) return;
    // The room no longer keeps this player: the others have dropped the team, or left the game.
    LogWarning("Could not rejoin the game: {}", rooms::Describe(error));
    LeaveAsOut();
}

void OnlineLink::OnEvent(const rooms::Event& event) {
    if (isOut_) return;
    // After the end, one who comes back still needs to learn how the game ended.
    if (event.code == rooms::kJoinEvent) return OnPlayerJoined(event.sender);
    if (hasEnded_) return;
    // State syncs have a queue of their own, because received_ stands still while this client is
    // away and a sync is what ends that.
    if (event.code == static_cast<std::uint8_t>(EventCode::StateSync)) {
        if (!IsAway()) return Log("A state sync for a client that was away; this one was not");
        heldSyncs_.push_back({EventCode::StateSync, event.sender, event.content});
        return ApplyHeldSync();
    }
    // The codes from Roll to TimeOut are consecutive, so this admits 1 to 4 and the cast below
    // cannot give a value outside the enum.
    if (event.code < static_cast<std::uint8_t>(EventCode::Roll) ||
        event.code > static_cast<std::uint8_t>(EventCode::TimeOut)) {
        return;
    }
    received_.push_back({static_cast<EventCode>(event.code), event.sender, event.content});
}

// Another client may be ahead, so its events can arrive while the dice here still turn or a tank
// drives. They stay in the queue until this gives true. A time-out fits both decisions of a turn,
// before the roll and after the dice have stopped.
bool OnlineLink::IsReadyFor(EventCode code) const {
    switch (code) {
        case EventCode::Roll: return phase_ == Phase::Roll;
        case EventCode::TimeOut:
            return phase_ == Phase::Roll || (phase_ == Phase::Rolling && !DiceIsRolling());
        default: return phase_ == Phase::Rolling && !DiceIsRolling();
    }
}

// A move comes only after its roll, so one that finds no roll waiting will never fit.
bool OnlineLink::IsOutOfOrder(EventCode code) const {
    const bool isMove = code == EventCode::Move || code == EventCode::TappedMove;
    return isMove && phase_ != Phase::Rolling;
}

// Works strictly from the front, so an event that is not ready holds back those behind it. With a
// roll and a move queued in phase Roll, the roll is applied, the move waits while the dice turn,
// and a later update applies it. An event whose content is refused leaves the queue as well.
void OnlineLink::ApplyReceived() {
    if (IsAway()) return;  // what arrives waits for the state sync
    while (!received_.empty() && !hasEnded_) {
        const Received& next = received_.front();
        if (IsOutOfOrder(next.code)) {
            LogWarning("Ignored a move from player {} that follows no roll", next.sender);
        } else if (!IsReadyFor(next.code)) {
            return;
        } else {
            Apply(next);
        }
        received_.pop_front();
    }
}

void OnlineLink::Apply(const Received& received) {
    switch (received.code) {
        case EventCode::Roll: return ApplyRoll(received);
        case EventCode::TimeOut: return ApplyTimeOut(received);
        default: return ApplyMove(received);
    }
}

void OnlineLink::ApplyRoll(const Received& received) {
    const auto roll = online::ReadRoll(received.content, received.sender, {OwnerOfTurn(), takenOverBy_});
    if (!roll.value) return LogWarning("Ignored a roll from player {}: {}", received.sender, roll.refusal);
    Log("{} : diceNo RelayEvent", *roll.value);
    phase_ = Phase::Rolling;
    DiceController::PlayRoll(*roll.value);
}

void OnlineLink::ApplyMove(const Received& received) {
    // What may move is taken from this client's own list, not from the sender.
    std::vector<std::string> eligible;
    for (const Player* tank : GameController::eligiblePlayersList) eligible.push_back(tank->Object().name);
    const auto name =
        online::ReadMove(received.content, received.sender, {OwnerOfTurn(), takenOverBy_}, eligible);
    if (!name.value) return LogWarning("Ignored a move from player {}: {}", received.sender, name.refusal);
    for (Player* tank : GameController::currentTeamList) {
        if (tank->Object().name == *name.value) return PlayerScript::Of(*tank).MoveThisTank();
    }
}

void OnlineLink::ApplyTimeOut(const Received& received) {
    // Worked out anew from the room, as takenOverBy_ can still name an earlier taker of this same
    // turn.
    const int taker = TakerOfTimedOutTurn();
    const auto left = online::ReadTimeOut(received.content, received.sender, {OwnerOfTurn(), taker});
    if (!left.value)
        return LogWarning("Ignored a time-out from player {}: {}", received.sender, left.refusal);
    missedTurnsLeft_[*GameController::currentTeam] = *left.value;
    takenOverBy_ = received.sender;
    // The taker may drop out in its turn too; then the next one takes it when this clock runs out.
    StartTimer();
}

void OnlineLink::OnPlayerJoined(int actor) {
    if (IsAway()) return;  // this is the one coming back
    if (const auto team = TeamOf(actor)) isInActive_[*team] = false;
    // An actor is listed once, even if it joins twice before the game comes to rest.
    if (actor != localActor_ && !Holds(owedSyncs_, actor)) owedSyncs_.push_back(actor);
    SendOwedSyncs();
}

// Both sides ask this: a client in play, to see whether the sync is its to send, and the one
// coming back, to check who sent it. The latter passes the counters and finishers that the sync
// leads to, because its own are out of date. If the two answers differ, the sync is ignored.
int OnlineLink::SyncSenderFor(int joiner, const PerTeam<int>& missedTurnsLeft,
                              const std::vector<Team>& finishers) const {
    const auto room = RoomClient().CurrentRoom();
    if (!room) return rooms::kNoActor;
    std::vector<online::RoomPlayer> players;
    // std::vector<bool> packs its bits and cannot be viewed as a span of bool, hence the plain
    // array. It runs parallel to players, so its entry is filled before push_back moves the size
    // on.
    const auto out = std::make_unique<bool[]>(room->players.size());
    std::vector<int> missed;
    for (const rooms::Player& player : room->players) {
        const auto team = TeamOf(player.actorNumber);
        out[players.size()] = !team || player.actorNumber == joiner;
        players.push_back({player.actorNumber, player.isInactive});
        // A team that finished has no counter left, and its client still plays the game through.
        const bool finished = team && Holds(finishers, *team);
        missed.push_back(!team ? 0 : finished ? online::kMissedTurnsAllowed : missedTurnsLeft[*team]);
    }
    return online::SyncSender(players, {out.get(), players.size()}, missed);
}

// A sync taken while a tank drives would have the one coming back replay the roll from where it then stood.
void OnlineLink::SendOwedSyncs() {
    if (owedSyncs_.empty() || (!hasEnded_ && !IsAtRest())) return;
    // The exchange empties the list whoever is to send, so a joiner is looked at once. The event
    // names no receiver, and one sync is sent even when several joiners are owed.
    for (int joiner : std::exchange(owedSyncs_, {})) {
        if (SyncSenderFor(joiner, missedTurnsLeft_, GameController::quickWinners) == localActor_) {
            return SendStateSync();
        }
    }
}

void OnlineLink::SendStateSync() {
    online::StateSync sync;
    // The receiver matches tanks by their place in this list, so allPlayerObjects must have the
    // same order on both clients.
    for (const Player* tank : GameVariables::allPlayerObjects) {
        sync.tanks.push_back({.playerName = tank->Object().name,
                              .playerBlock = tank->playerBlock ? tank->playerBlock->name : "",
                              .isActive = tank->Object().IsActive()});
    }
    // The team whose finish ended the game has not left the turn order.
    for (Team team : GameVariables::teams) {
        if (!Holds(GameController::quickWinners, team))
            sync.missedTurnsLeft.push_back(missedTurnsLeft_[team]);
    }
    const Vec2 dice = PointOf(DiceController::Instance->Object());
    sync.dicePosition = {dice.x, dice.y, 0};
    sync.timerRunning = timerRunning_;
    sync.timerSeconds = timerValue_;
    sync.currentTeam = *GameController::currentTeam;
    // A roll shown from before a shot or a tank brought home is spent.
    sync.shownDice = phase_ == Phase::Rolling && !hasEnded_ ? DiceController::Instance->DiceValue : 0;
    sync.diceNo = DiceController::diceNo;
    const std::optional<rooms::List> content = online::WriteStateSync(sync);
    if (!content) return LogWarning("Sent no state sync: the tanks do not fit in one");
    RoomClient().RaiseEvent(static_cast<std::uint8_t>(EventCode::StateSync), *content);
    Log("Sent the state sync");
}

// A move of this client's own that was under way when the network went finishes first.
void OnlineLink::ApplyHeldSync() {
    while (!heldSyncs_.empty() && IsAtRest()) {
        // The sync leaves the queue before it is checked, so a refused one is not tried again and
        // the next one gets its turn.
        const Received held = std::move(heldSyncs_.front());
        heldSyncs_.pop_front();
        if (!IsAway()) return Log("A state sync for a client that was away; this one was not");
        ApplyStateSync(held);
    }
}

// Takes the longest finishing order that another player has published, as a shorter one may lack
// the latest finishers; of equal lengths the first stays. A list with a number outside kAllTeams
// is ignored whole: {1, -1} yields one team for two numbers and fails the size check.
std::vector<Team> OnlineLink::ReportedFinishers() const {
    std::vector<Team> longest;
    const auto room = RoomClient().CurrentRoom();
    if (!room) return longest;
    for (const rooms::Player& player : room->players) {
        const auto* order = rooms::Find<rooms::IntArray>(player.properties, kFinishersKey);
        if (player.isLocal || !order || order->size() <= longest.size()) continue;
        std::vector<Team> teams;
        for (int number : *order) {
            if (number < 0 || number >= std::ssize(kAllTeams)) break;
            teams.push_back(kAllTeams[static_cast<std::size_t>(number)]);
        }
        if (teams.size() == order->size()) longest = std::move(teams);
    }
    return longest;
}

// Works out the standing without changing the game, so that ApplyStateSync can still refuse the
// sync. Gives nothing when there are fewer counters than teams in the turn order.
std::optional<OnlineLink::SyncedStanding> OnlineLink::StandingOf(const online::StateSync& sync) const {
    SyncedStanding standing;
    standing.dropped = dropped_;
    // A team whose player is gone from the room has been dropped by everyone.
    const auto room = RoomClient().CurrentRoom();
    for (Team team : GameVariables::startingTeams) {
        const bool gone = room && !room->FindPlayer(owners_[team]);
        if (gone && !Holds(standing.dropped, team) && !Holds(GameController::quickWinners, team))
            standing.dropped.push_back(team);
    }
    Position synced;
    // Index i must mean the same tank in both lists, which relies on ReadStateSync having held the
    // sync to the tanks of this game. A tank without a block counts as standing in the yard.
    for (std::size_t i = 0; i < sync.tanks.size(); ++i) {
        const Team team = GameVariables::allPlayerObjects[i]->team;
        const std::string& block = sync.tanks[i].playerBlock;
        synced.push_back({team, block.empty() ? kYardStep : StepOn(block, team), sync.tanks[i].isActive});
    }
    standing.rejoined = online::AfterSync(synced,
                                          {.teams = GameVariables::startingTeams,
                                           .finishers = GameController::quickWinners,
                                           .dropped = standing.dropped},
                                          ReportedFinishers());
    const std::vector<Team>& order = standing.rejoined.turnOrder;
    if (sync.missedTurnsLeft.size() < order.size()) return std::nullopt;
    // With counters {3, 0, 2} and the first team in turn, the second team is dropped and the third
    // has 2 left. A team at 0 that is still in turn stays, since MayEndTurn removes it when that
    // turn ends.
    for (std::size_t i = 0; i < order.size(); ++i) {
        standing.missedTurnsLeft[order[i]] = sync.missedTurnsLeft[i];
        // No turns left, and not in turn: the others dropped it when its last turn ended.
        if (sync.missedTurnsLeft[i] == 0 && order[i] != sync.currentTeam &&
            !Holds(standing.dropped, order[i]))
            standing.dropped.push_back(order[i]);
    }
    standing.isOver = online::Winner({.teams = GameVariables::startingTeams,
                                      .finishers = standing.rejoined.finishers,
                                      .dropped = standing.dropped})
                          .has_value();
    return standing;
}

// The checks come before any change, so a refused sync leaves the game as it was and this client
// still away.
void OnlineLink::ApplyStateSync(const Received& received) {
    std::vector<Team> tankTeams;
    for (const Player* tank : GameVariables::allPlayerObjects) tankTeams.push_back(tank->team);
    const auto read = online::ReadStateSync(received.content, {tankTeams, GameVariables::startingTeams});
    if (!read.value) return LogWarning("Ignored a state sync: {}", read.refusal);
    const online::StateSync& sync = *read.value;
    const auto standing = StandingOf(sync);
    if (!standing) return LogWarning("Ignored a state sync: not a count of missed turns for each team");
    if (!standing->isOver && !Holds(standing->rejoined.turnOrder, sync.currentTeam))
        return LogWarning("Ignored a state sync: a team that is not in play");
    const int sender = SyncSenderFor(localActor_, standing->missedTurnsLeft, standing->rejoined.finishers);
    if (received.sender != sender) {
        return LogWarning("Ignored a state sync from player {}: player {} sends it", received.sender, sender);
    }
    // LocalTeam has a value here, because ApplyHeldSync has just found this client away. The flag
    // must be cleared before IsLocalTurn is asked further down, which gives false for an away
    // client.
    isInActive_[*LocalTeam()] = false;
    Log("Applied the state sync");

    // Whatever this client still had pending belongs to the game it missed.
    AddDelay::instance->StopAllRoutines();
    received_.clear();
    isBotTurn_ = false;
    takenOverBy_ = rooms::kNoActor;
    missedTurnsLeft_ = standing->missedTurnsLeft;
    for (std::size_t i = 0; i < sync.tanks.size(); ++i)
        PlaceSyncedTank(*GameVariables::allPlayerObjects[i], sync.tanks[i]);
    AdoptStanding(*standing);
    GameController::RemoveListeners();
    PlayerScaleController::DestroyIndicators();
    DiceController::SetEnabled(false);
    DiceController::ResetDice();
    // This looks at the finishers and dropped teams that AdoptStanding has just filled in. If the
    // game is over, no turn is set up.
    if (EndsTheGame()) return;

    GameController::currentTeam = sync.currentTeam;
    GameController::SetCurrTeam(sync.currentTeam);
    DiceController::SwapDice(sync.currentTeam);
    PlaceAt(DiceController::Instance->Object(), {sync.dicePosition.x, sync.dicePosition.y});
    timerValue_ = sync.timerSeconds;
    timerRunning_ = sync.timerRunning;
    timerGameObject->SetActive(timerRunning_);
    PlaceAt(*timerGameObject, {sync.dicePosition.x, sync.dicePosition.y});

    const int index = GameController::GetCurrPlayerIndex();
    // AdoptStanding has rebuilt indicatorsList in the new turn order, so the index must be taken
    // after it.
    if (IsLocalTurn() && index >= 0) Trigger(*GameVariables::indicatorsList[index], "Active");
    if (sync.shownDice == 0) {
        phase_ = Phase::Roll;
        if (IsLocalTurn()) DiceController::SetEnabled(true);
        return;
    }
    // The roll stands; only its move is still to come.
    phase_ = Phase::Rolling;
    DiceController::diceNo = sync.diceNo;
    DiceController::Instance->DiceValue = sync.diceNo;
    GameController::SelectPlayers();
}

void OnlineLink::PlaceSyncedTank(Player& tank, const PlayerData& record) {
    tank.SetOlPlayerBlock(record.playerBlock);
    // Without a block the tank stands in the yard and has no step or direction to work out.
    if (!tank.playerBlock) {
        tank.Object().SetActive(true);
        tank.TakeYardPose();
        tank.Object().SetActive(record.isActive);
        return;
    }
    ShowAt(tank.Object(), PointOf(*tank.playerBlock));
    const int step = tank.GetPlayerBlockNumber();
    // The tank is turned towards the next block on its route; where there is none, its direction
    // is left as it is.
    if (const GameObject* next = GameVariables::BlockAt(tank.team, step + 1)) {
        PlayerScript::PlayerDirection(tank.Object(), PointOf(*tank.playerBlock), PointOf(*next));
    }
    tank.Object().SetActive(record.isActive);
    PlayerScaleController::ManagePlayers(*tank.playerBlock, tank.playerBlock->name);
}

// What this client missed while away follows from where the tanks stand and who is still in the room.
void OnlineLink::AdoptStanding(const SyncedStanding& standing) {
    for (Team team : standing.dropped) {
        // The list includes teams that this client had dropped already, and skipping them keeps
        // the room from shrinking twice for one team. Unlike Drop, this leaves the tanks alone,
        // since the sync has placed them.
        if (IsDropped(team)) continue;
        dropped_.push_back(team);
        --JoinOrCreateRoom::MaxPlayersPerRoom;
    }
    GameSelection::game = fmt::format("Quick{}", JoinOrCreateRoom::MaxPlayersPerRoom);

    const online::Rejoined& rejoined = standing.rejoined;
    for (Team team : rejoined.finishers) {
        // Compares with the old list, so the loop has to run before quickWinners is replaced
        // below.
        if (Holds(GameController::quickWinners, team)) continue;
        GameVariables::Instance->FlagOf(team)->SetActive(true);
        GameController::HideSeat(team);
    }
    GameController::quickWinners = rejoined.finishers;
    GameVariables::teams = rejoined.turnOrder;
    // The indicators follow the order of GameVariables::teams, so the two are rebuilt together.
    GameVariables::indicatorsList.clear();
    for (Team team : GameVariables::teams) {
        GameVariables::indicatorsList.emplace_back(
            FindShown(NameOf(team) + "_indicator")->Find("GameObject"));
    }
    for (Team team : GameVariables::startingTeams) {
        Players& yard = GameVariables::Instance->YardOf(team);
        yard.clear();
        // The indexes count the tanks in the order in which StandingOf passed them, which is that
        // of allPlayerObjects.
        for (std::size_t index : rejoined.yards[team]) yard.push_back(GameVariables::allPlayerObjects[index]);
    }
}

void OnlineLink::OnPlayerDeparted(const rooms::Player& player) {
    if (isOut_ || hasEnded_) return;
    const auto team = TeamOf(player.actorNumber);
    if (!team) return;
    // The mark is set even when the team keeps its place, and OnPlayerJoined takes it off again.
    isInActive_[*team] = true;
    if (IsDropped(*team) || Holds(GameController::quickWinners, *team)) return;
    // The service keeps a player who lost the connection for a while; the game waits for them.
    const auto room = RoomClient().CurrentRoom();
    if (room && room->FindPlayer(player.actorNumber)) return;
    Drop(*team);
}

}  // namespace pellamora::Brastow
