/*
 * Runs a chat session that reports to one listener. `Connect` opens the connection, and from then
 * on `Service` moves everything, pumping requests out and turning notices into callbacks through
 * `Dispatch`. Requests only ask: being connected or subscribed begins when the server's notice
 * arrives. `Disconnect` takes effect at once, yet the listener hears of it from the next
 * `AnnounceState`, which compares `state_` with what was last told.
 */
#include "rooms/client/chat_client.h"

#include <utility>

#include "rooms/client/connection.h"
#include "rooms/protocol/text.h"

namespace rooms {
namespace {

constexpr int kMaxNoticesPerFrame = 64;

std::string Cut(std::string_view text, std::size_t maxBytes) {
    return std::string(ValidPrefix(text, maxBytes));
}

}  // namespace

ChatClient::ChatClient(Client& roomClient, ChatListener& listener)
    : roomClient_(roomClient), listener_(listener) {}

ChatClient::~ChatClient() = default;

bool ChatClient::Connect(std::string_view userId) {
    if (connection_) return false;
    connection_ = std::make_unique<Connection>(*roomClient_.transport_, roomClient_.address,
                                               request::Hello{.role = Role::Chat,
                                                              .gameVersion = roomClient_.gameVersion,
                                                              .chatName = Cut(userId, kMaxNameBytes)});
    state_ = ChatState::Connecting;
    return true;
}

void ChatClient::Disconnect() {
    // Destroying the connection hands its held requests to the link before closing it, so a text
    // published just before is not dropped here.
    connection_.reset();
    channel_.reset();
    state_ = ChatState::Disconnected;
}

void ChatClient::Service() {
    AnnounceState();
    if (connection_) connection_->Pump(roomClient_.keepAliveSeconds);
    // A callback may call `Disconnect`, so `connection_` is tested again before each notice.
    // `received` owns its notice, which therefore outlives the connection.
    for (int i = 0; i < kMaxNoticesPerFrame && connection_; ++i) {
        const auto received = connection_->Receive();
        if (!received) break;
        Dispatch(received->notice);
    }
    if (connection_ && connection_->Ending()) Disconnect();
    AnnounceState();
}

void ChatClient::AnnounceState() {
    const ChatState state = state_;
    // Recorded before the callbacks run. Connecting and disconnecting between two frames ends
    // where it began and reports nothing.
    if (std::exchange(announcedState_, state) == state) return;
    listener_.OnChatStateChanged(state);
    if (state == ChatState::Connected) listener_.OnChatConnected();
    if (state == ChatState::Disconnected) listener_.OnChatDisconnected();
}

bool ChatClient::Subscribe(const std::string& channel, int lastMessageId, int historyCount) {
    // `InRoom` has to come first, since `seat_` may be empty outside a room.
    return CanChat() && roomClient_.InRoom() && roomClient_.seat_->room == channel &&
           connection_->Send(
               request::Subscribe{channel, roomClient_.seat_->token, lastMessageId, historyCount});
}

bool ChatClient::Unsubscribe(const std::string& channel) {
    return CanChatInChannel(channel) && connection_->Send(request::Unsubscribe{});
}

bool ChatClient::Publish(const std::string& channel, std::string_view text) {
    return CanChatInChannel(channel) && connection_->Send(request::Publish{Cut(text, kMaxChatBytes)});
}

bool ChatClient::SendPrivateMessage(const std::string& userId, std::string_view text) {
    return CanChat() && connection_->Send(request::Whisper{userId, Cut(text, kMaxChatBytes)});
}

void ChatClient::Dispatch(const Notice& notice) {
    // A copy, since `channel_` is reset before `OnUnsubscribed`, and a callback that disconnects
    // clears it too.
    const std::string channel = channel_.value_or("");
    if (std::holds_alternative<notice::Welcome>(notice)) {
        connection_->GotAnswer();
        state_ = ChatState::Connected;
        // Told here rather than at the end of `Service`, so that `OnChatConnected` precedes the
        // callbacks of later notices in the same frame.
        AnnounceState();
    } else if (const auto* subscribed = std::get_if<notice::Subscribed>(&notice)) {
        channel_ = subscribed->channel;
        listener_.OnSubscribed(subscribed->channel);
    } else if (std::holds_alternative<notice::Unsubscribed>(notice)) {
        channel_.reset();
        listener_.OnUnsubscribed(channel);
    } else if (const auto* said = std::get_if<notice::ChatLines>(&notice)) {
        listener_.OnChannelMessages(channel, said->lines);
    } else if (const auto* whispered = std::get_if<notice::Whispered>(&notice)) {
        listener_.OnPrivateMessage(whispered->sender, whispered->text,
                                   whispered->sender + ":" + whispered->recipient);
    } else if (const auto* presence = std::get_if<notice::ChatPresence>(&notice)) {
        if (presence->isSubscribed) return listener_.OnUserSubscribed(channel, presence->user);
        listener_.OnUserUnsubscribed(channel, presence->user);
    } else if (const auto* refused = std::get_if<notice::Refused>(&notice)) {
        listener_.OnChatDebug(Describe(refused->reason));
    }
}

}  // namespace rooms
