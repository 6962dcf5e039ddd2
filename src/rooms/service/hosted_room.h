// One room on the server: its seats, its master, what it stores, and who may change what.
#pragma once

#include "rooms/service/chat_channel.h"

namespace rooms {

// Checks the options of a new room and fills in their defaults.
Error Normalise(RoomOptions& options);

class HostedRoom {
public:
    HostedRoom(std::uint64_t serial, std::string gameVersion, std::string name, RoomOptions options,
               std::string origin = {});

    const std::uint64_t serial;  // rooms in order of creation
    const std::string gameVersion;
    const std::string name;
    const std::string origin;  // its creator's
    ChatChannel chat;

    // Why a newcomer would be turned away, if at all.
    Error Admission() const;
    bool IsListed() const;
    bool Matches(const RoomFilter& filter) const;
    // 0 when no seat has this token.
    int ActorWith(const SeatToken& token) const;
    // Null while the player is inactive.
    Peer* Occupant(int actor) const;
    // Whether an active player connects from there.
    bool IsPlayedFrom(const std::string& address) const;

    void Admit(Peer& peer, std::string nickname, const SeatToken& token);
    void Readmit(Peer& peer, int actor);
    void Release(Peer& peer, bool becomeInactive, Millis now);

    // Frees the seats that have been kept for long enough.
    void ExpireSeats(Millis now);
    bool HasExpired(Millis now) const;
    std::optional<Millis> NextExpiry() const;

    // The requests of a seated player. A refused one changes nothing.
    Error Apply(int actor, request::RaiseEvent& request);
    Error Apply(int actor, request::SetRoomProperties& request);
    Error Apply(int actor, request::SetPlayerProperties& request);
    Error Apply(int actor, request::SetNickname& request);
    Error Apply(int actor, request::ConfigureRoom& request);
    Error Apply(int actor, request::HandOverMaster& request);
    Error Apply(int actor, request::LoadScene& request);
    Error Apply(int actor, request::CreateObject& request);
    Error Apply(int actor, request::UpdateObject& request);
    Error Apply(int actor, request::DestroyObject& request);

private:
    struct Seat {
        Peer* peer = nullptr;
        Outlet* outlet = nullptr;  // the peer's: one cache miss less for each receiver of an event
        PlayerInfo player;
        SeatToken token{};
        Millis inactiveSince{};
    };

    // Kept as the notices that bring a late joiner up to date.
    struct Object {
        int id = 0;
        std::string created;
        std::string updated;
    };

    Seat* FindSeat(int actor);
    Object* FindOwnObject(int actor, int id);
    void Occupy(Seat& seat, Peer& peer, bool created);
    void RemoveSeat(int actor);
    void Broadcast(std::string_view bytes, int except = 0) const;
    void Broadcast(const Notice& notice, int except = 0) const { Broadcast(Encode(notice), except); }

    std::vector<Seat> seats_;  // by ascending actor number
    int master_ = 0;
    int lastActor_ = 0;
    RoomOptions options_;
    std::string scene_;
    std::vector<Object> objects_;  // in order of creation: a later one may name an earlier one
    std::optional<Millis> emptySince_;
};

}  // namespace rooms
