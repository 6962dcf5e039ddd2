// What the service knows of one connection.
#pragma once

#include "rooms/protocol/allowance.h"
#include "rooms/protocol/codec.h"
#include "rooms/service/outlet.h"

namespace rooms {

class HostedRoom;

struct Peer {
    Outlet* outlet = nullptr;
    // A player's seat, or the seat whose token a chat connection showed.
    HostedRoom* room = nullptr;
    int actor = 0;
    std::optional<Role> role;  // empty until it has said hello
    Allowance requests{kRequestBurst, kRequestInterval};
    Allowance failedJoins{kFailedJoinBurst, kFailedJoinInterval};
    std::uint64_t id = 0;
    std::string origin;
    std::string gameVersion;
    std::string chatName;

    void Send(const Notice& notice) const { outlet->Send(Encode(notice)); }
};

}  // namespace rooms
