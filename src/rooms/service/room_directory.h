// Owns the rooms, and finds them by name, by filter and by what expires next.
#pragma once

#include <memory>
#include <set>

#include "rooms/service/hosted_room.h"

namespace rooms {

struct RoomBounds {
    std::size_t rooms = 20'000;
    // Rooms that one origin created and now plays in none of, so that no one client can fill the
    // directory with rooms that nobody plays. The empty origin (this machine) is exempt.
    std::size_t idleRoomsPerOrigin = 64;
};

// Each game version has names and matches of its own. A room lives out its time to live: a full
// directory refuses new rooms and never gives up old ones.
class RoomDirectory {
public:
    explicit RoomDirectory(RoomBounds bounds) : bounds_(bounds) {}

    std::size_t Size() const { return rooms_.size(); }
    HostedRoom* Find(const std::string& gameVersion, const std::string& name) const;
    // The oldest that fits, so that whoever has waited longest plays first.
    HostedRoom* Match(const std::string& gameVersion, const RoomFilter& filter) const;
    // Null when the directory is full, or holds as many idle rooms of `origin` as it may.
    HostedRoom* Create(const std::string& gameVersion, const std::string& name, RoomOptions options,
                       const std::string& origin);

    // To be called after a room's seats or settings changed. It may destroy the room.
    void Review(HostedRoom& room, Millis now);
    void Expire(Millis now);

private:
    using Key = std::pair<std::string, std::string>;
    using Dated = std::set<std::tuple<Millis, std::uint64_t, HostedRoom*>>;

    struct Entry {
        std::unique_ptr<HostedRoom> room;
        std::optional<Dated::iterator> expiry;
        bool isIdle = false;
    };

    std::map<Key, Entry>::iterator Unindex(const HostedRoom& room);

    RoomBounds bounds_;
    std::uint64_t lastSerial_ = 0;
    std::map<Key, Entry> rooms_;
    std::map<std::uint64_t, HostedRoom*> listed_;
    Dated expiries_;
    std::map<std::string, std::size_t> idleRoomsByOrigin_;
};

}  // namespace rooms
