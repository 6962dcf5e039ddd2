// The chat of one room: who listens, and the last few lines. The room decides who may subscribe.
#pragma once

#include "rooms/service/peer.h"

namespace rooms {

class ChatChannel {
public:
    // A seat has one listener; a new one replaces the last.
    void Subscribe(Peer& peer, HostedRoom& room, int actor, const request::Subscribe& request);
    void Unsubscribe(int actor);

    Error Publish(const Peer& sender, std::string text);
    Error Whisper(const Peer& sender, const request::Whisper& whisper) const;

private:
    void Broadcast(const Notice& notice) const;

    std::vector<Peer*> listeners_;
    std::vector<ChatLine> history_;
    std::uint32_t lineCount_ = 0;
};

}  // namespace rooms
