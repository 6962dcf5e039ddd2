/*
 * Carries the chat over one client at a time, which Connect replaces and UpdateChatService
 * services. The client calls back into this class, first to mark the connection and subscribe to
 * the room's channel, then with messages, and public and private ones leave through the same
 * event.
 */
#include "online/chat/text_chat_service.h"

#include "board/piece/player.h"
#include "core/locator.h"
#include "online/service/network_service.h"
#include "online/service/room_client.h"

namespace pellamora {

// An emoji is an ordinary text message holding a sprite tag, so it needs no message type of its
// own.
std::string EmojiMessage(int emojiId) {
    return fmt::format("<sprite index={}>", emojiId);
}

bool RelayTextChat::IsTextChatConnected() const {
    return chatClient_ && chatClient_->CanChat();
}

void RelayTextChat::Connect() {
    // The old connection would otherwise stay open, unheard, until the server gave up on it.
    if (chatClient_) Disconnect();
    chatClient_ = std::make_unique<rooms::ChatClient>(RoomClient(), *this);
    chatClient_->Connect(Locator::NetworkService->PlayerName());
}

void RelayTextChat::Disconnect() {
    // Clearing the flag first stops sending at once, without waiting for the client's callback.
    // The client object stays until Connect replaces it.
    isConnectedToChat_ = false;
    if (chatClient_) chatClient_->Disconnect();
}

const std::string* RelayTextChat::Channel() const {
    const auto room = RoomClient().CurrentRoom();
    // The flag is set only from a callback of the client, so once it has been tested chatClient_
    // cannot be null.
    if (!room || !isConnectedToChat_ || !chatClient_->CanChatInChannel(room->name)) return nullptr;
    return &RoomClient().CurrentRoom()->name;
}

void RelayTextChat::SendPublicMessage(const std::string& message) {
    if (const std::string* channel = Channel()) chatClient_->Publish(*channel, message);
}

void RelayTextChat::SendPrivateMessage(const std::string& message, const Player& player) {
    // A player chats under the nickname that the piece is named after.
    if (IsTextChatConnected() && isConnectedToChat_)
        chatClient_->SendPrivateMessage(player.PlayerData.PlayerName, message);
}

void RelayTextChat::SendEmojiMessage(int emojiId) {
    SendPublicMessage(EmojiMessage(emojiId));
}

void RelayTextChat::UpdateChatService() {
    if (chatClient_) chatClient_->Service();
}

void RelayTextChat::OnChatConnected() {
    isConnectedToChat_ = true;
    // This is the one place that subscribes, so the room must be joined before the chat connects.
    if (const auto room = RoomClient().CurrentRoom()) chatClient_->Subscribe(room->name, 0, -1);
}

void RelayTextChat::OnChatDisconnected() {
    isConnectedToChat_ = false;
    if (const auto room = RoomClient().CurrentRoom()) chatClient_->Unsubscribe(room->name);
}

void RelayTextChat::OnChannelMessages(const std::string& channel, const std::vector<rooms::ChatLine>& lines) {
    for (const rooms::ChatLine& line : lines) OnMessageReceived.Raise(channel, line.sender, line.text);
}

void RelayTextChat::OnPrivateMessage(const std::string& sender, const std::string& text,
                                     const std::string& channel) {
    // The client passes the sender first, the event takes the channel first. All three are
    // strings, so a swap would compile unnoticed.
    OnMessageReceived.Raise(channel, sender, text);
}

}  // namespace pellamora
