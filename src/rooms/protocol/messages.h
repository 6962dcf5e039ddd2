// Every message of the wire protocol. A message is its position in `Request` or `Notice`, as one byte,
// followed by its fields in the order declared here; so add at the end only. See docs/wire-protocol.md.
#pragma once

#include <array>
#include <optional>

#include "rooms/protocol/value.h"

namespace rooms {

// The secret that proves a seat is ours. Never log it.
using SeatToken = std::array<std::uint8_t, 16>;

enum class Error : std::uint8_t {
    None,
    Malformed,
    UnsupportedProtocol,
    WrongState,
    InvalidArgument,
    TooLarge,
    TooFast,
    TooManyFailedJoins,
    HandshakeTooSlow,
    RoomNotFound,
    RoomExists,
    RoomClosed,
    RoomFull,
    NoMatch,
    SeatNotFound,
    SeatTakenOver,
    NotMaster,
    NotOwner,
    PlayerNotFound,
    ServerFull,
    ServerStopping,
    Last = ServerStopping,
};

std::string_view Describe(Error error);

enum class Role : std::uint8_t { Player, Chat, Last = Chat };
enum class Receivers : std::uint8_t { Others, All, Master, Listed, Last = Listed };

struct RoomOptions {
    std::uint8_t maxPlayers = 0;  // 0 is as many as the service allows
    bool isVisible = true;        // matchmaking may find it
    bool isOpen = true;
    int playerTtlMs = 0;         // how long an inactive player keeps the seat
    int emptyRoomTtlMs = 0;      // how long the room outlives its last active player
    bool cleanUpOnLeave = true;  // a player's networked objects go with the seat
    Table properties;
    std::vector<std::string> listedKeys;  // the properties that matchmaking may compare
};

struct RoomFilter {
    Table properties;
    std::uint8_t maxPlayers = 0;  // 0 is any size
};

struct PlayerInfo {
    int actor = 0;
    std::string nickname;
    bool isInactive = false;
    Table properties;
};

struct ChatLine {
    int id = 0;
    std::string sender;
    std::string text;
};

// From a client to the server.
namespace request {

struct Hello {
    int protocol = 0;
    Role role = Role::Player;
    std::string gameVersion;
    std::string chatName;
};
struct AskTime {};
struct CreateRoom {
    std::string nickname;
    std::string name;  // empty lets the server name it
    RoomOptions options;
};
struct JoinRoom {
    std::string nickname;
    std::string name;
};
struct JoinRandomRoom {
    std::string nickname;
    RoomFilter filter;
    std::optional<RoomOptions> orCreate;
};
struct Rejoin {
    std::string name;
    SeatToken token{};
};
struct Leave {
    bool becomeInactive = false;
};
struct RaiseEvent {
    std::uint8_t code = 0;
    Receivers receivers = Receivers::Others;
    std::vector<int> actors;
    Value content;
};
struct SetRoomProperties {
    Table changes;
};
struct SetPlayerProperties {
    int actor = 0;
    Table changes;
};
struct SetNickname {
    std::string nickname;
};
struct ConfigureRoom {
    std::optional<bool> isOpen;
    std::optional<int> playerTtlMs;
};
struct HandOverMaster {
    int actor = 0;
};
struct LoadScene {
    std::string scene;
};
struct CreateObject {
    int id = 0;
    std::string templateName;
    List data;
};
struct UpdateObject {
    int id = 0;
    Value state;
};
struct DestroyObject {
    int id = 0;
};
struct Subscribe {
    std::string channel;
    SeatToken token{};
    int afterId = 0;
    int historyCount = 0;  // negative is all that is kept
};
struct Unsubscribe {};
struct Publish {
    std::string text;
};
struct Whisper {
    std::string recipient;
    std::string text;
};

}  // namespace request

using Request = std::variant<request::Hello, request::AskTime, request::CreateRoom, request::JoinRoom,
                             request::JoinRandomRoom, request::Rejoin, request::Leave, request::RaiseEvent,
                             request::SetRoomProperties, request::SetPlayerProperties, request::SetNickname,
                             request::ConfigureRoom, request::HandOverMaster, request::LoadScene,
                             request::CreateObject, request::UpdateObject, request::DestroyObject,
                             request::Subscribe, request::Unsubscribe, request::Publish, request::Whisper>;

// From the server to a client.
namespace notice {

struct Welcome {
    int timestamp = 0;
};
struct Time {
    int timestamp = 0;
};
struct Goodbye {
    Error reason = Error::None;
};
struct Refused {
    std::uint8_t request = 0;
    Error reason = Error::None;
};
struct Joined {
    std::string name;
    bool created = false;
    int actor = 0;
    int master = 0;
    SeatToken token{};
    RoomOptions options;
    std::string scene;
    std::vector<PlayerInfo> players;
};
struct JoinFailed {
    Error reason = Error::None;
};
struct Left {};
struct PlayerEntered {
    PlayerInfo player;
};
struct PlayerLeft {
    int actor = 0;
    bool isInactive = false;
    int master = 0;
};
struct Event {
    std::uint8_t code = 0;
    int sender = 0;
    Value content;
    // Every active player of the room was sent it, the sender included.
    bool toAll = false;
};
struct RoomProperties {
    Table changes;
};
struct PlayerProperties {
    int actor = 0;
    Table changes;
};
struct Nickname {
    int actor = 0;
    std::string nickname;
};
struct RoomConfigured {
    bool isOpen = false;
    int playerTtlMs = 0;
};
struct MasterChanged {
    int master = 0;
};
struct SceneChanged {
    std::string scene;
};
struct ObjectCreated {
    int id = 0;
    std::string templateName;
    List data;
};
struct ObjectUpdated {
    int id = 0;
    Value state;
};
struct ObjectDestroyed {
    int id = 0;
};
struct Subscribed {
    std::string channel;
};
struct Unsubscribed {};
struct ChatLines {
    std::vector<ChatLine> lines;
};
struct Whispered {
    std::string sender;
    std::string recipient;
    std::string text;
};
struct ChatPresence {
    std::string user;
    bool isSubscribed = false;
};

}  // namespace notice

using Notice =
    std::variant<notice::Welcome, notice::Time, notice::Goodbye, notice::Refused, notice::Joined,
                 notice::JoinFailed, notice::Left, notice::PlayerEntered, notice::PlayerLeft, notice::Event,
                 notice::RoomProperties, notice::PlayerProperties, notice::Nickname, notice::RoomConfigured,
                 notice::MasterChanged, notice::SceneChanged, notice::ObjectCreated, notice::ObjectUpdated,
                 notice::ObjectDestroyed, notice::Subscribed, notice::Unsubscribed, notice::ChatLines,
                 notice::Whispered, notice::ChatPresence>;

}  // namespace rooms
