#pragma once

#include "core/game_state.h"
#include "online/service/network_event.h"
#include "rooms/client/client.h"

namespace pellamora {

/// The application state of the scene "Menu": opens its first screen, and turns the start events of the
/// set-up screens and lobbies into a switch to a loading state.
class Menu final : public GameState, rooms::Listener {
public:
    using GameState::GameState;

    std::string_view Name() const override { return "Menu"; }
    void Enter() override;
    void Exit() override;

    // The handlers of the start events.
    void StartLocalMatch();
    void StartPublicMatch();
    /// Tells the whole room, this client included, to load the match.
    void StartFriendsMatch();

private:
    static void SendNetworkEvent(NetworkEvent code, rooms::Receivers receivers, rooms::Value content);
    void OnEvent(const rooms::Event& event) override;
};

/// Starts the music and the state machine whenever the scene "Menu" is loaded.
class MenuController final : public Component {
protected:
    void OnStart() override;
};

}  // namespace pellamora
