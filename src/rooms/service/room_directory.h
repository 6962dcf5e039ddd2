// Owns the rooms, and finds them by name, by filter and by what expires next.
#pragma once

#include <memory>
#include <set>

#include "rooms/service/hosted_room.h"

namespace rooms {

// Each game version has names and matches of its own.
class RoomDirectory {
public:
    explicit RoomDirectory(std::size_t maxRooms) : maxRooms_(maxRooms) {}

    std::size_t Size() const { return rooms_.size(); }
    HostedRoom* Find(const std::string& gameVersion, const std::string& name) const;
    // The oldest that fits, so that whoever has waited longest plays first.
    HostedRoom* Match(const std::string& gameVersion, const RoomFilter& filter) const;
    // Null when the directory is full of rooms that are in use.
    HostedRoom* Create(const std::string& gameVersion, const std::string& name, RoomOptions options);

    // To be called after a room's seats or settings changed. It may destroy the room.
    void Review(HostedRoom& room, Millis now);
    void Expire(Millis now);

private:
    using Key = std::pair<std::string, std::string>;
    using Dated = std::set<std::tuple<Millis, std::uint64_t, HostedRoom*>>;

    struct Entry {
        std::unique_ptr<HostedRoom> room;
        std::optional<Dated::iterator> expiry;
        std::optional<Dated::iterator> vacancy;
    };

    std::map<Key, Entry>::iterator Unindex(const HostedRoom& room);

    std::size_t maxRooms_;
    std::uint64_t lastSerial_ = 0;
    std::map<Key, Entry> rooms_;
    std::map<std::uint64_t, HostedRoom*> listed_;
    Dated expiries_;
    Dated vacancies_;
};

}  // namespace rooms
