/*
 * Builds the chat's objects on a player display and registers the template of an emoji button.
 * AddChatHud adds the component first, then passes it to three builders, each of which makes one
 * part of the view and stores the handles in the component.
 */
#include "online/chat/views/chat_views.h"

#include "online/chat/chat_hud.h"
#include "online/service/network_view.h"
#include "ui/kit/widgets.h"
#include "ui/match/player_hud.h"

namespace pellamora {
namespace {

using namespace kit;

constexpr int kEmojiColumns = 4;
// Sizes both the panel and the button template, so that the buttons fit the grid.
constexpr float kEmojiSide = 120;
constexpr Vec2 kButtonSize{116, 116};
/// Over the other panels, which the log and the lists may cross.
constexpr Sorting kOverPanels{layer::Hud, 1};

/// From the top left corner of the panel, which is the local player's bottom left one of the screen.
Transform FromCorner(Vec2 centre, Vec2 size) {
    return At(kTopLeft, centre, size);
}

GameObject& Unlaid(GameObject& object) {
    object.Add<LayoutElement>().ignoreLayout = true;
    return object;
}

void AddControls(ChatHud& chat, GameObject& container) {
    chat.chatContainer = Unlaid(Box(container, "ChatControls", Fill()));
    GameObject& controls = *chat.chatContainer;
    chat.chatButton = IconButton(controls, "TextChat", "chat", FromCorner({70, 64}, kButtonSize), kPink);
    chat.emojiButton =
        IconButton(controls, "ChatEmoji", "smile", FromCorner({200, 64}, kButtonSize), kYellow);
    chat.messageInputField =
        Field(controls, "ChatText", Tr("Say something"), FromCorner({340, 196}, {640, 116}));
    // This binds only what goes through the field; emoji messages go straight to the service.
    chat.messageInputField->characterLimit = 80;
    // The field and its send button must both start hidden: ToggleTextInput flips each by its own
    // state, so if one started shown they would appear in turns.
    chat.messageInputField->Object().SetActive(false);
    chat.sendButton = IconButton(controls, "Send", "send", FromCorner({730, 196}, kButtonSize), kGreen);
    chat.sendButton->Object().SetActive(false);

    Button& voice = IconButton(controls, "Voice", "mic", FromCorner({330, 64}, kButtonSize), kTeal);
    voice.OnClick(voice.Object().Add<VoiceHud>(), &VoiceHud::OnClick_ToggleVoice);
    voice.Object().SetActive(false);
}

void AddLog(ChatHud& chat, GameObject& container) {
    Transform place = FromCorner({10, 270}, {760, 200});
    // The pivot makes the given point the box's bottom left corner instead of its centre.
    place.pivot = kBottomLeft;
    GameObject& log = Unlaid(Box(container, "ChatLog", place));
    log.Add<Canvas>(kOverPanels);
    TextStyle style = Outlined(34);
    style.align = HorizontalAlign::Left;
    style.verticalAlign = VerticalAlign::Bottom;
    chat.messageDisplayText = Label(log, "", Fill(), style);
}

void AddEmojiPanel(ChatHud& chat, GameObject& container) {
    const std::vector<Sprite> sprites = ChatEmoji();
    // Rounds up so that a part-filled row still gets its space: 8 emoji give 11 / 4 = 2 rows, 9
    // give 12 / 4 = 3.
    const int rows = (std::ssize(sprites) + kEmojiColumns - 1) / kEmojiColumns;
    // The 36 is two margins of 24 less the one gap of 12 that the last cell does not need. The
    // width is 4 * 132 + 36 = 564, which leaves 516 inside the margins, exactly 4 * 120 + 3 * 12.
    Transform place =
        FromCorner({10, 140}, {kEmojiColumns * (kEmojiSide + 12) + 36, rows * (kEmojiSide + 12) + 36});
    place.pivot = kBottomLeft;
    GameObject& list = Unlaid(Shape(container, "ChatEmojiPanel", place, shapes::Plate(kCream, 48)).Object());
    list.Add<Canvas>(kOverPanels);
    auto& panel = list.Add<EmojiPanel>();
    panel.chatHud = chat;
    panel.emojiContainer = Grid(list, "Emoji", Fill(24), kEmojiColumns, 12);
    // Numbered from 0 in the order of ChatEmoji, as the log's inline sprites are, so the picture
    // pressed is the one that shows.
    for (int id = 0; const Sprite& sprite : sprites) panel.emojiSprites.emplace(id++, sprite);
    list.SetActive(false);
    chat.emojiPanel = list;
}

void BuildEmojiItem(GameObject& root) {
    root.transform.size = Vec2(kEmojiSide);
    // SetEmoji looks for a Button among the children and an Image under its face, so the template
    // must keep both.
    Button& button = BareButton(root, "ChatEmoji", Fill());
    Box(*button.face, "Picture", Fill(4)).Add<Image>();
    root.Add<EmojiItem>();
}

}  // namespace

void AddChatHud(PlayerHud& hud, NetworkView& view) {
    auto& chat = hud.Object().Add<ChatHud>();
    // ChatHud::OnStart decides by this view whether to hide the chat, so it must be set before
    // that runs.
    chat.relayView = view;
    AddLog(chat, *hud.container);
    AddEmojiPanel(chat, *hud.container);
    AddControls(chat, *hud.container);
}

void RegisterChatViews() {
    // The name must match EmojiPanel::emojiPrefab, and be registered before a panel spawns its
    // buttons.
    Templates().Register("UI/Chat/EmojiItem", BuildEmojiItem);
}

}  // namespace pellamora
