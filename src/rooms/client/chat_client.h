// Text chat over a connection of its own. Each room has one channel, named after it, for its players only.
#pragma once

#include "rooms/client/client.h"

namespace rooms {

enum class ChatState { Disconnected, Connecting, Connected };

// Called inside `ChatClient::Service`. A callback may call the chat client but must not destroy it.
class ChatListener {
public:
    virtual ~ChatListener() = default;

    virtual void OnChatDebug(std::string_view /*text*/) {}
    virtual void OnChatDisconnected() {}
    virtual void OnChatConnected() {}
    virtual void OnChatStateChanged(ChatState) {}
    virtual void OnChannelMessages(const std::string& /*channel*/, const std::vector<ChatLine>&) {}
    // Our own private messages come back too. The channel is "sender:recipient".
    virtual void OnPrivateMessage(const std::string& /*sender*/, const std::string& /*text*/,
                                  const std::string& /*channel*/) {}
    virtual void OnSubscribed(const std::string& /*channel*/) {}
    // Also when the room client leaves or loses its seat.
    virtual void OnUnsubscribed(const std::string& /*channel*/) {}
    virtual void OnUserSubscribed(const std::string& /*channel*/, const std::string& /*user*/) {}
    virtual void OnUserUnsubscribed(const std::string& /*channel*/, const std::string& /*user*/) {}
};

// Takes the server, the game version and the proof of a seat from `roomClient`, which must outlive it.
class ChatClient {
public:
    ChatClient(Client& roomClient, ChatListener& listener);
    ChatClient(const ChatClient&) = delete;
    ChatClient& operator=(const ChatClient&) = delete;
    ~ChatClient();

    bool Connect(std::string_view userId);
    void Disconnect();
    // Once a frame: dispatches what has arrived.
    void Service();

    bool CanChat() const { return state_ == ChatState::Connected; }
    bool CanChatInChannel(const std::string& channel) const { return CanChat() && channel_ == channel; }

    // Brings the kept lines after `lastMessageId`, at most `historyCount` of them; -1 is all.
    bool Subscribe(const std::string& channel, int lastMessageId = 0, int historyCount = -1);
    bool Unsubscribe(const std::string& channel);
    // Texts are cut to `kMaxChatBytes`.
    bool Publish(const std::string& channel, std::string_view text);
    // Reaches the users of that id in our own room's channel.
    bool SendPrivateMessage(const std::string& userId, std::string_view text);

private:
    void Dispatch(const Notice& notice);
    void AnnounceState();

    Client& roomClient_;
    ChatListener& listener_;
    std::unique_ptr<Connection> connection_;
    ChatState state_ = ChatState::Disconnected;
    ChatState announcedState_ = ChatState::Disconnected;
    std::optional<std::string> channel_;
};

}  // namespace rooms
