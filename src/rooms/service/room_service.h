// The whole room and chat service as bytes in and bytes out: no sockets, no threads, no clock of its own.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "rooms/protocol/limits.h"
#include "rooms/service/outlet.h"

namespace rooms {

using PeerId = std::uint64_t;

struct ServiceOptions {
    std::function<Millis()> clock;
    // Fills seat tokens and generated room names. The system's secure source unless set.
    std::function<std::uint32_t()> random;
    std::size_t maxRooms = 20'000;
    // The rooms that one origin may keep without an active player of its own; beyond it, ServerFull.
    std::size_t maxIdleRoomsPerOrigin = 64;
};

class RoomService {
public:
    explicit RoomService(ServiceOptions options);
    RoomService(const RoomService&) = delete;
    RoomService& operator=(const RoomService&) = delete;
    ~RoomService();

    // Peers of one non-empty `origin` (a network address) share a budget of failed joins.
    PeerId Connect(Outlet& outlet, std::string origin = {});
    // Both ignore a peer that has already been closed.
    void Receive(PeerId peer, std::string_view message);
    void Disconnect(PeerId peer);

    // Lets seats, rooms and late greetings expire; call it several times a second.
    void Tick();
    // Says goodbye to everyone, without telling them of each other's going.
    void Stop();

    std::size_t PeerCount() const;
    std::size_t RoomCount() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rooms
