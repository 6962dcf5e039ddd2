#pragma once

#include "online/service/network_objects.h"
#include "online/service/room_client.h"
#include "online/service/scene_sync.h"

namespace pellamora {

/// Ties the room client to the engine: its frames, its reachability, its scenes and its objects.
class MultiplayerHost final : public Subsystem<MultiplayerHost>, public Tracked, rooms::Listener {
public:
    MultiplayerHost();

    /// Set before the app is created, it replaces the sockets: tests play against the room logic directly.
    static inline std::function<std::unique_ptr<rooms::Transport>()> makeTransport;

    rooms::Client client;
    SceneSync scenes{client};
    NetworkObjects objects{client};

    /// Tells the room, if we are in one. The host does so whenever the app is paused or resumed.
    void SetPlayerPausedState(bool pause);

private:
    void FollowReachability();
    void OnRefused(rooms::Error error) override;
    void OnConnectionClosed(rooms::DisconnectCause cause) override;
};

inline MultiplayerHost& Multiplayer() {
    return MultiplayerHost::Current();
}

}  // namespace pellamora
