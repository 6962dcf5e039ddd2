/*
 * Keeps the rooms by version and name, with side indexes for matching, expiry and idle rooms.
 * Create only stores a room; Review puts it into the indexes, and has to be called again whenever
 * its seats or settings change. Expire drives Review by the clock.
 */
#include "rooms/service/room_directory.h"

#include <utility>

namespace rooms {

HostedRoom* RoomDirectory::Find(const std::string& gameVersion, const std::string& name) const {
    const auto entry = rooms_.find({gameVersion, name});
    return entry == rooms_.end() ? nullptr : entry->second.room.get();
}

HostedRoom* RoomDirectory::Match(const std::string& gameVersion, const RoomFilter& filter) const {
    // Ordered by serial, so the first that fits is the oldest.
    for (const auto& [serial, room] : listed_) {
        if (room->gameVersion == gameVersion && room->Matches(filter)) return room;
    }
    return nullptr;
}

HostedRoom* RoomDirectory::Create(const std::string& gameVersion, const std::string& name,
                                  RoomOptions options, const std::string& origin) {
    if (rooms_.size() >= bounds_.rooms) return nullptr;
    if (const auto idle = idleRoomsByOrigin_.find(origin);
        idle != idleRoomsByOrigin_.end() && idle->second >= bounds_.idleRoomsPerOrigin) {
        return nullptr;
    }
    // The name must be free: an entry that already exists would have its room replaced.
    Entry& entry = rooms_[{gameVersion, name}];
    entry.room = std::make_unique<HostedRoom>(++lastSerial_, gameVersion, name, std::move(options), origin);
    return entry.room.get();
}

void RoomDirectory::Review(HostedRoom& room, Millis now) {
    // Works from what the entry recorded earlier, so it does not matter that the room has changed
    // since.
    const auto found = Unindex(room);
    room.ExpireSeats(now);
    if (room.HasExpired(now)) {
        // This destroys the room, so the caller's reference is dead after Review.
        rooms_.erase(found);
        return;
    }
    Entry& entry = found->second;
    if (room.IsListed()) listed_.emplace(room.serial, &room);
    if (const auto next = room.NextExpiry())
        entry.expiry = expiries_.emplace(*next, room.serial, &room).first;
    if (!room.origin.empty() && !room.IsPlayedFrom(room.origin)) {
        entry.isIdle = true;
        ++idleRoomsByOrigin_[room.origin];
    }
}

void RoomDirectory::Expire(Millis now) {
    // The loop ends because Review either destroys the room or files it under a time after `now`.
    while (!expiries_.empty() && std::get<Millis>(*expiries_.begin()) <= now) {
        Review(*std::get<HostedRoom*>(*expiries_.begin()), now);
    }
}

std::map<RoomDirectory::Key, RoomDirectory::Entry>::iterator RoomDirectory::Unindex(const HostedRoom& room) {
    const auto found = rooms_.find({room.gameVersion, room.name});
    listed_.erase(room.serial);
    if (const auto expiry = std::exchange(found->second.expiry, {})) expiries_.erase(*expiry);
    if (std::exchange(found->second.isIdle, false)) {
        const auto idle = idleRoomsByOrigin_.find(room.origin);
        // Origins without idle rooms are dropped, so the map does not keep every address ever
        // seen.
        if (--idle->second == 0) idleRoomsByOrigin_.erase(idle);
    }
    return found;
}

}  // namespace rooms
