#pragma once

#include <memory>

#include "board/players/player_service.h"
#include "online/match/match_messages.h"
#include "online/match/playback.h"
#include "rooms/client/listener.h"

namespace pellamora {

class PieceSpawner;

/// The players of the event-driven match. It carries out the coordinator's events: our own turns are played
/// by the turn states, and the others' from their rolls. Ids count from 1 in the order of the actor numbers.
class PlayerServiceRelay final : public IPlayerService, rooms::Listener {
public:
    /// The master has announced that everyone's piece stands.
    static inline Event<> OnGameComponentsLoaded;

    /// In the room, and with the match's game service installed.
    PlayerServiceRelay();
    PlayerServiceRelay(const PlayerServiceRelay&) = delete;
    PlayerServiceRelay& operator=(const PlayerServiceRelay&) = delete;
    ~PlayerServiceRelay() override;

    Routine LoadPlayer() override;
    /// Our own piece, whoever's turn it is.
    Player* GetPlayer() const override;
    int ActorOf(int playerId) const override;
    void PlayTurn(int playerId) override;
    void EndTurn(bool isRepeat) override;

    int PlayerCount() const { return static_cast<int>(joinedPlayerList_.size()); }
    bool Plays(int actor) const { return std::ranges::count(joinedPlayerList_, actor) > 0; }
    /// Shows what the room reports for as long as the match lasts in that scene.
    Routine Play(Scene& scene);
    /// Ends the match, though not before a move that is under way, which may win it.
    void OnOpponentLeft() { hasOpponentLeft_ = true; }

private:
    enum class Stage { AwaitingSpawn, AwaitingStart, Playing, Over };

    void SortPlayerList();
    void Finish();
    void Unsubscribe();
    void AddPiece(Player& piece);

    // As the room reports.
    void OnEvent(const rooms::Event& event) override;
    void OnMasterEvent(const rooms::Event& event);
    void OnPlayTurn(const rooms::Event& event);
    void OnRoll(int actor, const int* roll);
    void OnGameEnd(const rooms::Event& event);

    // As it is played.
    void ShowWhoseTurn() const;
    void ShowRollOfCopy(int roll);
    void ShowGameEnd(int sender);
    void OnGameComplete(Player& player);
    void WatchOpponents();

    std::vector<int> joinedPlayerList_;
    std::unique_ptr<PieceSpawner> spawner_;
    Handle<Player> localPlayer_;
    Playback playback_;
    Stage stage_ = Stage::AwaitingSpawn;
    /// The latest turn that the master has announced, which may not be on screen yet.
    OpenTurn announced_;
    /// From the announcement of our turn until we have reported its end.
    bool owesTurnEnd_ = false;
    bool hasOpponentLeft_ = false;
    float secondsOfPause_ = 0;
};

}  // namespace pellamora
