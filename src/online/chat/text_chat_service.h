// Text chat in a room, over a connection of its own. Each room has one channel, named after it.
#pragma once

#include <memory>
#include <string>

#include "core/prelude.h"
#include "rooms/client/chat_client.h"

namespace pellamora {

class Player;

class ITextChatService : public Tracked {
public:
    virtual ~ITextChatService() = default;

    /// Channel, sender, message. Once for every message that arrives.
    Event<const std::string&, const std::string&, const std::string&> OnMessageReceived;

    virtual bool IsTextChatConnected() const = 0;
    /// Starts over with a new connection.
    virtual void Connect() = 0;
    virtual void Disconnect() = 0;
    /// To the room's channel. Nothing happens outside a room or before the chat is connected.
    virtual void SendPublicMessage(const std::string& message) = 0;
    virtual void SendPrivateMessage(const std::string& message, const Player& player) = 0;
    virtual void SendEmojiMessage(int emojiId) = 0;
    /// Once a frame while the chat is in use.
    virtual void UpdateChatService() = 0;
};

/// What a message holds to show emoji `emojiId` of the chat's set.
std::string EmojiMessage(int emojiId);

class RelayTextChat final : public ITextChatService, public rooms::ChatListener {
public:
    bool IsTextChatConnected() const override;
    void Connect() override;
    void Disconnect() override;
    void SendPublicMessage(const std::string& message) override;
    void SendPrivateMessage(const std::string& message, const Player& player) override;
    void SendEmojiMessage(int emojiId) override;
    void UpdateChatService() override;

private:
    void OnChatDisconnected() override;
    void OnChatConnected() override;
    void OnChannelMessages(const std::string& channel, const std::vector<rooms::ChatLine>& lines) override;
    void OnPrivateMessage(const std::string& sender, const std::string& text,
                          const std::string& channel) override;

    /// The room's channel, if we are in a room and may chat there.
    const std::string* Channel() const;

    std::unique_ptr<rooms::ChatClient> chatClient_;
    bool isConnectedToChat_ = false;
};

}  // namespace pellamora
