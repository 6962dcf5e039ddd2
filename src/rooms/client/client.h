// The room client. One thread uses it, no call blocks, and everything it reports comes out of `Service`.
#pragma once

#include "rooms/client/listener.h"
#include "rooms/client/server_clock.h"

namespace rooms {

class Connection;

enum class ClientState { Disconnected, Connecting, Ready, Joining, InRoom, Leaving };

// Operations answer false, and do nothing, when the client is in no state for them.
class Client {
public:
    Client(std::unique_ptr<Transport> transport, std::string serverAddress, std::string version);
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    ~Client();

    // Read when connecting. Clients of different versions never meet.
    std::string address;
    std::string gameVersion;
    // How long the connection is kept up while nobody calls `Service`.
    float keepAliveSeconds = 60;

    // Once a frame: dispatches what has arrived.
    void Service();
    // While paused nothing is dispatched, from the very next message on. A new connection resumes.
    void PauseQueue() { isQueuePaused_ = true; }
    void ResumeQueue() { isQueuePaused_ = false; }
    bool IsQueuePaused() const { return isQueuePaused_; }
    // Losing the network cuts the connection, and that of any chat client.
    void SetNetworkReachable(bool isReachable);

    bool Connect();
    void Disconnect();
    // Connects if need be and takes the last seat again. Safe to call every frame: ignored while under
    // way, while the device is offline, and for a moment after an attempt that failed.
    bool ReconnectAndRejoin();

    ClientState State() const { return state_; }
    bool IsConnected() const {
        return state_ != ClientState::Disconnected && state_ != ClientState::Connecting;
    }
    bool IsConnectedAndReady() const { return state_ == ClientState::Ready || InRoom(); }
    bool InRoom() const { return state_ == ClientState::InRoom; }
    // The next step is the server's, and it has not come yet. For whoever runs frames faster than real time.
    bool IsAwaitingServer() const;
    // The milliseconds that all clients share. It follows real time, whatever the game's time does.
    int ServerTimestamp() const { return clock_.Read(transport_->Now()); }

    bool CreateRoom(const std::string& name, RoomOptions options);
    bool JoinRoom(const std::string& name);
    bool JoinRandomRoom(RoomFilter filter = {}, std::optional<RoomOptions> orCreate = std::nullopt);
    // The room is gone at once; `OnRoomExited` and `OnReadyForRooms` follow.
    bool LeaveRoom(bool becomeInactive);

    // Null outside a room. Holding on to it is safe; it just stops changing.
    std::shared_ptr<const Room> CurrentRoom() const { return InRoom() ? room_ : nullptr; }
    const Player& LocalPlayer() const;
    int LocalActorNumber() const { return InRoom() ? seat_->actor : kNoActor; }
    bool IsMasterClient() const { return InRoom() && room_->masterActor == seat_->actor; }

    void SetNickname(std::string_view nickname);
    void SetPlayerColor(const std::string& color);
    void SetTagObject(int actor, std::any tag);

    // Everything below is sent at once, reliably and in order.
    bool RaiseEvent(std::uint8_t code, Value content, Receivers receivers = Receivers::Others);
    bool RaiseEventFor(std::vector<int> actors, std::uint8_t code, Value content);
    // Properties change, here as elsewhere, when the server reports the write. Only the master writes the
    // room's and other players'.
    bool SetRoomProperties(Table changes);
    bool SetPlayerProperties(int actor, Table changes);
    // These two change here at once, and send nothing when the value stands.
    bool SetRoomOpen(bool isOpen);
    bool SetPlayerTtl(int milliseconds);
    bool HandOverMaster(int actor);
    // Takes the role from a master who is paused. The server refuses it otherwise.
    bool ClaimMaster();
    // Master only: tells the others which scene to be in.
    bool AnnounceScene(const std::string& scene);

    std::optional<NetworkObject> CreateObject(const std::string& templateName, List data);
    bool UpdateObject(int id, Value state);
    bool DestroyObject(int id);

private:
    friend class Listener;
    friend class ChatClient;

    enum class Entry { Create, Join, Random, Rejoin };

    struct Seat {
        std::string room;
        int actor = kNoActor;
        SeatToken token{};
        int lastObject = 0;
    };

    void Open();
    void Close(DisconnectCause cause);
    void AnnounceClosure();
    bool Enter(Entry entry, const Request& request);
    void FailEntry(Error reason);
    bool SendInRoom(const Request& request);
    void Dispatch(Notice& notice, Millis arrivedAt);

    void Handle(notice::Welcome& welcome, Millis arrivedAt);
    void Handle(notice::Joined& joined);
    void HandleLeft();
    void Apply(Room& room, notice::PlayerEntered& entered);
    void Apply(Room& room, notice::PlayerLeft& left);
    void Apply(Room& room, notice::Event& event);
    void Apply(Room& room, notice::RoomProperties& written);
    void Apply(Room& room, notice::PlayerProperties& written);
    void Apply(Room& room, notice::Nickname& renamed);
    void Apply(Room& room, notice::RoomConfigured& configured);
    void Apply(Room& room, notice::MasterChanged& changed);
    void Apply(Room& room, notice::SceneChanged& changed);
    void Apply(Room& room, notice::ObjectCreated& created);
    void Apply(Room& room, notice::ObjectUpdated& updated);
    void Apply(Room& room, notice::ObjectDestroyed& destroyed);

    template <class... Parameters, class... Arguments>
    void Notify(void (Listener::*callback)(Parameters...), const Arguments&... arguments);

    struct Closure {
        DisconnectCause cause;
        bool wasInRoom;
    };

    std::unique_ptr<Transport> transport_;
    std::unique_ptr<Connection> connection_;
    ClientState state_ = ClientState::Disconnected;
    Entry entry_ = Entry::Join;
    bool isQueuePaused_ = false;
    bool isDispatching_ = false;
    std::optional<Error> failedEntry_;  // one that never left this device
    std::optional<Closure> closure_;    // not yet announced
    Millis rejoinHeldUntil_ = Millis::min();
    ServerClock clock_;
    Player local_;
    std::optional<Seat> seat_;  // outlives the room, for rejoining
    std::shared_ptr<Room> room_;
    std::vector<Listener*> listeners_;  // null where one left during a callback
};

}  // namespace rooms
