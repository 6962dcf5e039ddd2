/*
 * Joins a player display's chat controls to the chat service. Button presses and the field's
 * submit event go out through the service, and what arrives comes back through one subscription,
 * held while the component is enabled, into a short log. Emoji travel as numbers, so the buttons
 * and the log's inline sprites must be numbered from the same list.
 */
#include "online/chat/chat_hud.h"

#include <fmt/ranges.h>

#include "core/locator.h"
#include "engine/storage/assets.h"
#include "engine/ui/image.h"
#include "online/chat/text_chat_service.h"
#include "online/service/network_view.h"

namespace pellamora {
namespace {

constexpr std::size_t kShownLines = 4;

ITextChatService& Chat() {
    return *Locator::TextChatService;
}

/// A name is never read as a tag.
std::string Plain(std::string text) {
    // An invisible word joiner goes in after each '<', so no tag name directly follows it and the
    // name looks the same. The search resumes just past the '<', so each one is treated once.
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        text.insert(at + 1, "\u2060");
    }
    return text;
}

}  // namespace

// The position in this list is the number that is sent, so two players see the same picture only
// if their lists agree.
std::vector<Sprite> ChatEmoji() {
    std::vector<Sprite> sprites;
    for (const std::string& name : assets::List("art/emoji", ".svg")) sprites.emplace_back("emoji/" + name);
    return sprites;
}

void ChatHud::OnStart() {
    chatButton->OnClick(*this, &ChatHud::ToggleTextInput);
    emojiButton->OnClick(*this, &ChatHud::ToggleEmojiInput);
    sendButton->OnClick(*this, &ChatHud::SendPublicMessage);
    messageInputField->submitted.Subscribe(*this, [this](const std::string&) { SendPublicMessage(); });
    messageDisplayText->inlineSprites = ChatEmoji();
    // A display without a view counts as another player's and is hidden too.
    if (!relayView || !relayView->IsMine()) {
        chatContainer->SetActive(false);
        messageDisplayText->SetEnabled(false);
    }
    Chat().Connect();
}

void ChatHud::OnEnable() {
    Chat().OnMessageReceived.Subscribe(*this, &ChatHud::TextChatService_OnMessageReceived);
}

void ChatHud::OnDisable() {
    Chat().OnMessageReceived.Unsubscribe(*this);
}

void ChatHud::OnUpdate() {
    Chat().UpdateChatService();
}

void ChatHud::OnDestroy() {
    Chat().Disconnect();
}

void ChatHud::ToggleTextInput() {
    // While the chat is not connected, a click only starts a new connection and leaves the field
    // as it is.
    if (!Chat().IsTextChatConnected()) return Chat().Connect();
    GameObject& field = messageInputField->Object();
    field.SetActive(!field.IsActive());
    sendButton->Object().SetActive(!sendButton->Object().IsActive());
    if (field.IsActive()) messageInputField->Focus();
}

void ChatHud::ToggleEmojiInput() {
    if (!Chat().IsTextChatConnected()) return Chat().Connect();
    emojiPanel->SetActive(!emojiPanel->IsActive());
}

void ChatHud::SendPublicMessage() {
    if (messageInputField->Value().empty()) return;
    Chat().SendPublicMessage(messageInputField->Value());
    // Emptying the field also keeps a second press of enter from sending the same text again, as
    // an empty field returns above.
    messageInputField->SetText("");
}

void ChatHud::SendPrivateMessage(const Player& player, const std::string& message) {
    if (message.empty()) return;
    Chat().SendPrivateMessage(message, player);
    messageInputField->SetText("");
}

void ChatHud::SendEmojiMessage(int emojiId) {
    Chat().SendEmojiMessage(emojiId);
    messageInputField->SetText("");
    emojiPanel->SetActive(false);
}

void ChatHud::TextChatService_OnMessageReceived(const std::string&, const std::string& sender,
                                                const std::string& message) {
    if (message.empty()) return;
    // Only the sender is made plain. An emoji arrives as a tag inside the message and would show
    // as text if that were treated too.
    lines_.push_back(fmt::format("{} - {}", Plain(sender), message));
    // One line comes in per call, so one pop keeps the limit: the fifth message pushes out the
    // first.
    if (lines_.size() > kShownLines) lines_.pop_front();
    messageDisplayText->text = fmt::format("{}", fmt::join(lines_, "\n"));
    Log(LogFilter::Network, "{} Received Message", sender);
}

void EmojiItem::SetEmoji(int emojiDataKey, Sprite emojiDataValue, ChatHud& relayChat) {
    EmojiId = emojiDataKey;
    EmojiSprite = std::move(emojiDataValue);
    chatHud_ = relayChat;
    Button& button = *Object().GetInChildren<Button>();
    button.id = fmt::format("ChatEmoji:{}", EmojiId);
    button.OnClick(*this, &EmojiItem::SendEmojiMessage);
    button.face->GetInChildren<Image>()->sprite = EmojiSprite;
}

void EmojiItem::SendEmojiMessage() {
    if (chatHud_) chatHud_->SendEmojiMessage(EmojiId);
}

void EmojiPanel::SpawnEmojis() {
    for (int i = 0; i < std::ssize(emojiSprites); ++i) {
        // The loop counter is used as the key: with three sprites it asks for 0, 1 and 2, and at()
        // throws if one is missing.
        GameObject& item = Templates().Instantiate(emojiPrefab, emojiContainer.Get());
        item.Get<EmojiItem>()->SetEmoji(i, emojiSprites.at(i), *chatHud);
    }
}

}  // namespace pellamora
