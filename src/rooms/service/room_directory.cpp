#include "rooms/service/room_directory.h"

#include <utility>

namespace rooms {

HostedRoom* RoomDirectory::Find(const std::string& gameVersion, const std::string& name) const {
    const auto entry = rooms_.find({gameVersion, name});
    return entry == rooms_.end() ? nullptr : entry->second.room.get();
}

HostedRoom* RoomDirectory::Match(const std::string& gameVersion, const RoomFilter& filter) const {
    for (const auto& [serial, room] : listed_) {
        if (room->gameVersion == gameVersion && room->Matches(filter)) return room;
    }
    return nullptr;
}

HostedRoom* RoomDirectory::Create(const std::string& gameVersion, const std::string& name,
                                  RoomOptions options) {
    if (rooms_.size() >= maxRooms_) {
        // Abandoned rooms give way, or one client could fill the server with them.
        if (vacancies_.empty()) return nullptr;
        rooms_.erase(Unindex(*std::get<HostedRoom*>(*vacancies_.begin())));
    }
    Entry& entry = rooms_[{gameVersion, name}];
    entry.room = std::make_unique<HostedRoom>(++lastSerial_, gameVersion, name, std::move(options));
    return entry.room.get();
}

void RoomDirectory::Review(HostedRoom& room, Millis now) {
    const auto found = Unindex(room);
    room.ExpireSeats(now);
    if (room.HasExpired(now)) {
        rooms_.erase(found);
        return;
    }
    Entry& entry = found->second;
    if (room.IsListed()) listed_.emplace(room.serial, &room);
    if (const auto next = room.NextExpiry())
        entry.expiry = expiries_.emplace(*next, room.serial, &room).first;
    if (const auto since = room.EmptySince())
        entry.vacancy = vacancies_.emplace(*since, room.serial, &room).first;
}

void RoomDirectory::Expire(Millis now) {
    while (!expiries_.empty() && std::get<Millis>(*expiries_.begin()) <= now) {
        Review(*std::get<HostedRoom*>(*expiries_.begin()), now);
    }
}

std::map<RoomDirectory::Key, RoomDirectory::Entry>::iterator RoomDirectory::Unindex(const HostedRoom& room) {
    const auto found = rooms_.find({room.gameVersion, room.name});
    listed_.erase(room.serial);
    if (const auto expiry = std::exchange(found->second.expiry, {})) expiries_.erase(*expiry);
    if (const auto vacancy = std::exchange(found->second.vacancy, {})) vacancies_.erase(*vacancy);
    return found;
}

}  // namespace rooms
