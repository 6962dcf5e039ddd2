#pragma once

#include <set>

#include "core/game_state.h"
#include "rooms/client/listener.h"

namespace pellamora {

class PlayerServiceRelay;
enum class ScreenType;

/// The event-driven match. On the master it is the coordinator: it counts loaded boards and spawned pieces,
/// starts the match, and names the player of every turn.
class GameplayMultiplayer final : public GameState, rooms::Listener {
public:
    using GameState::GameState;

    std::string_view Name() const override { return "GameplayMultiplayer"; }
    /// With a PlayerServiceRelay installed.
    void Enter() override;
    void Exit() override;

private:
    void OnSceneLoad(Scene& scene, LoadMode mode);
    Routine Load(Scene& scene);
    void OnScreenClose(ScreenType type);
    void OnAnyPlayerLeft(int playerId);

    void OnEvent(const rooms::Event& event) override;
    /// True for the report that completes the count. A player counts once.
    bool Completes(std::set<int>& reports, int sender) const;
    void OnTurnEnd(const rooms::Event& event);
    int GetPlayerId(bool isRepeat) const { return isRepeat ? currentPlayerId_ : GetNextPlayerId(); }
    int GetNextPlayerId() const;
    void AnnounceTurn(int playerId);

    Handle<PlayerServiceRelay> players_;
    /// The actors who have reported each.
    std::set<int> mapLoads_;
    std::set<int> playerSpawns_;
    int currentPlayerId_ = 0;
    bool isMapLoaded_ = false;
};

}  // namespace pellamora
