/*
 * Relays chat among the listeners of one room and replays recent lines to a new one. A peer's room
 * pointer and its place in the list are set and cleared together, and the actor number ties the
 * listener to a seat. A published line is stored before it is broadcast, while a whisper is only
 * passed on.
 */
#include "rooms/service/chat_channel.h"

#include <algorithm>

namespace rooms {

void ChatChannel::Subscribe(Peer& peer, HostedRoom& room, int actor, const request::Subscribe& request) {
    Unsubscribe(actor);
    Broadcast(notice::ChatPresence{peer.chatName, true});
    listeners_.push_back(&peer);
    peer.room = &room;
    peer.actor = actor;
    peer.Send(notice::Subscribed{request.channel});

    // Lines the client has already seen are skipped, then the rest is cut to the newest. With ids
    // 41 to 50 held, afterId 44 and historyCount 3, it starts at 45, finds six lines left and
    // moves on to 48. A negative count sets no limit.
    auto first =
        std::ranges::find_if(history_, [&](const ChatLine& line) { return line.id > request.afterId; });
    if (request.historyCount >= 0 && history_.end() - first > request.historyCount) {
        first = history_.end() - request.historyCount;
    }
    if (first != history_.end()) peer.Send(notice::ChatLines{{first, history_.end()}});
}

void ChatChannel::Unsubscribe(int actor) {
    const auto found = std::ranges::find(listeners_, actor, &Peer::actor);
    if (found == listeners_.end()) return;
    Peer& peer = **found;
    // Erased before the broadcast, so the leaver is not sent its own absence.
    listeners_.erase(found);
    peer.room = nullptr;
    peer.Send(notice::Unsubscribed{});
    Broadcast(notice::ChatPresence{peer.chatName, false});
}

Error ChatChannel::Publish(const Peer& sender, std::string text) {
    if (text.size() > kMaxChatBytes) return Error::TooLarge;
    if (history_.size() == kChatHistoryLines) history_.erase(history_.begin());
    history_.push_back({static_cast<int>(++lineCount_), sender.chatName, std::move(text)});
    Broadcast(notice::ChatLines{{history_.back()}});
    return Error::None;
}

// Anyone may call themselves anything, so a name only means something among the members of one room.
Error ChatChannel::Whisper(const Peer& sender, const request::Whisper& whisper) const {
    if (whisper.text.size() > kMaxChatBytes) return Error::TooLarge;
    if (std::ranges::count(listeners_, whisper.recipient, &Peer::chatName) == 0) return Error::PlayerNotFound;
    for (const Peer* listener : listeners_) {
        // The sender gets a copy too, but just one when it whispers to its own name.
        if (listener == &sender || listener->chatName == whisper.recipient) {
            listener->Send(notice::Whispered{sender.chatName, whisper.recipient, whisper.text});
        }
    }
    return Error::None;
}

void ChatChannel::Broadcast(const Notice& notice) const {
    const std::string bytes = Encode(notice);
    for (const Peer* listener : listeners_) listener->outlet->Send(bytes);
}

}  // namespace rooms
