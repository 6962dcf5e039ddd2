// The text chat of a player display in the event-driven match: typed messages and emoji, in a log that only
// the local player's display shows.
#pragma once

#include <deque>
#include <map>

#include "core/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"

namespace pellamora {

class NetworkView;
class Player;

class ChatHud final : public Component {
public:
    Handle<Button> chatButton;
    Handle<Button> emojiButton;
    Handle<Button> sendButton;
    Handle<GameObject> emojiPanel;
    /// Shows `<sprite index=N>` as emoji N, and everything else as it stands.
    Handle<Text> messageDisplayText;
    Handle<TextField> messageInputField;
    Handle<GameObject> chatContainer;
    /// The display's own identity: only the local player's shows the chat.
    Handle<NetworkView> relayView;

    void ToggleTextInput();
    void ToggleEmojiInput();
    void SendPublicMessage();
    /// To that piece's player alone.
    void SendPrivateMessage(const Player& player, const std::string& message);
    void SendEmojiMessage(int emojiId);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void TextChatService_OnMessageReceived(const std::string& channel, const std::string& sender,
                                           const std::string& message);

    /// The newest last; older ones scroll away.
    std::deque<std::string> lines_;
};

class EmojiItem final : public Component {
public:
    int EmojiId = 0;
    Sprite EmojiSprite;

    void SetEmoji(int emojiDataKey, Sprite emojiDataValue, ChatHud& relayChat);
    void SendEmojiMessage();

private:
    Handle<ChatHud> chatHud_;
};

/// Makes one button for each emoji, numbered as the display's inline sprites are.
class EmojiPanel final : public Component {
public:
    Handle<ChatHud> chatHud;
    std::string emojiPrefab = "UI/Chat/EmojiItem";
    Handle<GameObject> emojiContainer;
    std::map<int, Sprite> emojiSprites;

protected:
    void OnCreate() override { SpawnEmojis(); }

private:
    /// Keys must run from 0 without a gap, as the sprites of the display's text do.
    void SpawnEmojis();
};

/// A switch for talking aloud. No voice is carried, so its button stays hidden and it only keeps its state.
class VoiceHud final : public Component {
public:
    bool isRecording = false;
    void OnClick_ToggleVoice() { isRecording = !isRecording; }
};

/// The chat's emoji, numbered from 0 in the order of their names.
std::vector<Sprite> ChatEmoji();

}  // namespace pellamora
