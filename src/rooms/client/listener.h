// How the room client reports. Derive, override what matters, and call `ListenTo`.
#pragma once

#include "rooms/client/room.h"
#include "rooms/client/transport.h"

namespace rooms {

class Client;

// Called inside `Client::Service`, in the order of registration. A callback may call the client, and may
// register or destroy listeners, itself included.
class Listener {
public:
    Listener() = default;
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    virtual ~Listener() { StopListening(); }

    // Registering twice changes nothing. It ends with the listener or with the client.
    void ListenTo(Client& client);
    void StopListening();

    virtual void OnConnectionOpened() {}
    // Connected and in no room: after connecting, after leaving a room and after a failed rejoin.
    virtual void OnReadyForRooms() {}
    // Also ends an attempt to connect. In a room, `OnRoomExited` comes first.
    virtual void OnConnectionClosed(DisconnectCause) {}
    // The server turned a request down, or gave its reason for closing the connection.
    virtual void OnRefused(Error) {}

    // Followed by `OnRoomEntered`.
    virtual void OnRoomCreated() {}
    virtual void OnRoomEntered() {}
    virtual void OnRoomExited() {}
    virtual void OnCreateFailed(Error) {}
    // Joining by name, or rejoining.
    virtual void OnJoinFailed(Error) {}
    virtual void OnMatchmakingFailed(Error) {}

    // Another player joined or rejoined.
    virtual void OnPlayerArrived(const Player&) {}
    // Once when the player turns inactive and stays listed, and once when the seat is gone for good.
    virtual void OnPlayerDeparted(const Player&) {}
    // When the master leaves, this comes before `OnPlayerDeparted`.
    virtual void OnMasterChanged(const Player&) {}
    virtual void OnPlayerPropertiesChanged(const Player&, const Table& /*changes*/) {}
    virtual void OnRoomPropertiesChanged(const Table& /*changes*/) {}
    virtual void OnEvent(const Event&) {}

    // The master loaded a scene for all, now or before we joined.
    virtual void OnSceneAnnounced(const std::string& /*scene*/) {}
    // Other players' objects only.
    virtual void OnObjectCreated(const NetworkObject&) {}
    virtual void OnObjectUpdated(int /*id*/, const Value& /*state*/) {}
    virtual void OnObjectDestroyed(int /*id*/) {}

private:
    friend class Client;
    Client* listeningTo_ = nullptr;
};

}  // namespace rooms
