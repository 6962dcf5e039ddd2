/*
 * Owns the room client and drives it from platform events: each frame services it, and changes in
 * reachability or pause are passed on. Other code reaches the same client through RoomClient, so
 * it all shares one connection and one room.
 */
#include "online/service/multiplayer.h"

#include "core/app_settings.h"
#include "engine/platform/platform.h"
#include "rooms/client/websocket_transport.h"

namespace pellamora {

rooms::Client& RoomClient() {
    return Multiplayer().client;
}

MultiplayerHost::MultiplayerHost()
    : client(makeTransport ? makeTransport() : std::make_unique<rooms::WebSocketTransport>(), ServerAddress(),
             AppSettings()["server"]["game_version"].Text()) {
    ListenTo(client);
    // Called once by hand, because the subscription below reports only later changes and the
    // client needs the present state.
    FollowReachability();
    Platform().reachabilityChanged.Subscribe(*this, &MultiplayerHost::FollowReachability);
    Platform().pauseChanged.Subscribe(*this, &MultiplayerHost::SetPlayerPausedState);
    // The client is serviced once at each frame's beginning, before code that runs later in the
    // frame reads the room.
    Platform().frameBegan.Subscribe(*this, [this] { client.Service(); });
}

void MultiplayerHost::SetPlayerPausedState(bool pause) {
    client.SetPlayerProperties(client.LocalActorNumber(), {{rooms::kPausedKey, pause}});
}

void MultiplayerHost::FollowReachability() {
    client.SetNetworkReachable(Platform().IsReachable());
}

void MultiplayerHost::OnRefused(rooms::Error error) {
    LogWarning("The room server says: {}", rooms::Describe(error));
}

// The screens only ever say "disconnected", and this is the one cause that waiting will not cure.
void MultiplayerHost::OnConnectionClosed(rooms::DisconnectCause cause) {
    if (cause == rooms::DisconnectCause::UntrustedServer) {
        LogWarning("No trusted TLS connection could be made to {}", client.address);
    }
}

}  // namespace pellamora
