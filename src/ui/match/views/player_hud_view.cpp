#include "board/dice/dice_view.h"
#include "engine/storage/assets.h"
#include "ui/audio/audio_manager.h"
#include "ui/kit/widgets.h"
#include "ui/match/player_hud.h"
#include "ui/match/views/match_views.h"

namespace pellamora {
namespace {

using namespace kit;

constexpr float kMargin = 10;
constexpr Vec2 kNameSize{320, 56};
constexpr Vec2 kBodySize{368, 204};
constexpr float kDiceSide = 184;
/// A panel of the top row divides this by 3.8, which lifts the dice by just the height of the name.
constexpr float kDiceDrop = 76;

/// Grey, to take a player's colour as a tint.
constexpr Hue kUntinted = MakeHue(0xffffff, 0xe6e6e6, 0xb4b4b4, 0x555555);

void AddName(PlayerHud& hud) {
    GameObject& row = Box(*hud.container, "Name", Sized(kNameSize));
    hud.namePlate = Shape(row, "Plate", Inset(-3, -7, -3, -7), shapes::Plate(kUntinted, 35));
    // Dark, so that the dimmed name of a waiting player can still be read.
    Shape(row, "Inlay", Inset(9, 4, 9, 6), shapes::Plate(kNight, 24));
    hud.nameText = Label(row, "", Inset(22, 0, 22, 6), {.size = 31});
}

void AddBody(PlayerHud& hud) {
    GameObject& body = Shape(*hud.container, "Body", Sized(kBodySize), shapes::Plate(kNight, 52)).Object();
    hud.medallion = Box(body, "Medallion", At(kCentre, {-94, 2}, {164, 164}));
    hud.portrait = Picture(*hud.medallion, "match/seat", Fill(9));
    hud.timerBar = Shape(*hud.medallion, "TimerBar", Fill(-3), shapes::Ring(kWhite, 1000, 14));
    hud.timerBar->fill = Image::Fill::Clockwise;
    hud.timerBar->color = Color::Hex(0xffe226);

    hud.diceTurnAnim = Box(body, "DiceTurnAnim", At(kCentre, {222, 0}));
    Image& arrow = Picture(*hud.diceTurnAnim, "match/turn_arrow", Sized({72, 90}));
    arrow.Object().Add<Sway>(Sway::Reach{.offset = {10, 0}}, 0.7f);
    hud.diceTurnAnim->SetActive(false);
}

void AddDice(PlayerHud& hud) {
    Transform place = At(kTop, {82, -kDiceDrop}, Vec2(kDiceSide));
    place.pivot = kTop;
    Dice& dice = BuildDice(*hud.container, place);
    dice.Object().Add<LayoutElement>().ignoreLayout = true;
    dice.playerHud = hud;
    dice.Timerbar = hud.timerBar;
    dice.playername = hud.nameText;
    hud.Dice = dice;
    hud.diceBgImage = dice.DiceFgColor;
}

void AddSharedControls(PlayerHud& hud) {
    hud.sharedControls = Box(hud.Object(), "Shared", Fill());
    Button& leave =
        IconButton(*hud.sharedControls, "Leave", "exit", At(kTopLeft, {88, -134}, {116, 130}), kOrange);
    leave.OnClick([] { PlayButtonSound(AudioManager::btnBack); })
        .OnClick(hud, &PlayerHud::OnClick_LeaveMatch);
    hud.backButton = leave.Object();

    GameObject& variant =
        Shape(*hud.sharedControls, "GameModeText", At(kTop, {0, -35}, {304, 58}), shapes::Plate(kPurple, 29))
            .Object();
    Label(variant, "", Inset(18, 2, 18, 8), Outlined(27, kPurple));
    variant.Add<PopIn>();
    hud.gameModeTextObject = variant;
}

/// Above the other panels, which a bubble or a list may cross.
constexpr Sorting kOverPanels{layer::Hud, 1};

/// Short, friendly, and the same for every seat.
constexpr std::array kPhrases{"Hello!", "Good luck!", "Nice move!", "Oh no!", "Your turn!", "Well played!"};
constexpr int kEmojiColumns = 4;
constexpr float kEmojiSide = 120;

GameObject& Unlaid(GameObject& object) {
    object.Add<LayoutElement>().ignoreLayout = true;
    return object;
}

void AddChatButtons(PlayerHud& hud) {
    Button& chat = IconButton(*hud.container, "Chat", "chat", At(kTop, {150, 64}, {116, 116}), kPink);
    chat.OnClick([&hud] { hud.showChatPanel(!hud.chatPanel->IsActive()); });
    hud.textChatBtn = Unlaid(chat.Object());
    Button& emoji = IconButton(*hud.container, "Throw", "smile", At(kTop, {150, 64}, {116, 116}), kYellow);
    emoji.OnClick([&hud] { hud.showEmojiPanel(!hud.emojiPanel->IsActive()); });
    hud.emojiChatBtn = Unlaid(emoji.Object());
}

void AddPhraseList(PlayerHud& hud) {
    const float height = kPhrases.size() * 132 + 40;
    GameObject& list =
        Unlaid(Shape(*hud.container, "ChatPanel", Sized({560, height}), shapes::Plate(kCream, 48)).Object());
    GameObject& column = Column(list, "Phrases", Fill(24), 12);
    for (int index = 0; const char* phrase : kPhrases) {
        const std::string text = Tr(phrase);
        TextButton(column, fmt::format("Phrase:{}", ++index), text, "", Sized({512, 120}), kPink)
            .OnClick([&hud, text] { hud.showChatBox(text); });
    }
    list.Add<PopIn>();
    list.Add<Canvas>(kOverPanels);
    hud.chatPanel = list;
}

void AddEmojiList(PlayerHud& hud) {
    const std::vector<std::string> names = assets::List("art/emoji", ".svg");
    const int rows = (std::ssize(names) + kEmojiColumns - 1) / kEmojiColumns;
    const Vec2 size{kEmojiColumns * (kEmojiSide + 12) + 36, rows * (kEmojiSide + 12) + 36};
    GameObject& list =
        Unlaid(Shape(*hud.container, "EmojiPanel", Sized(size), shapes::Plate(kCream, 48)).Object());
    GameObject& grid = Grid(list, "Emoji", Fill(24), kEmojiColumns, 12);
    for (const std::string& name : names) {
        Button& button = BareButton(grid, "Emoji:" + name, Sized(Vec2(kEmojiSide)));
        Picture(*button.face, "emoji/" + name, Fill(4));
        button.OnClick([&hud, name] { hud.showEmojiBox(name); });
    }
    list.Add<PopIn>();
    list.Add<Canvas>(kOverPanels);
    hud.emojiPanel = list;
}

void AddChat(PlayerHud& hud) {
    AddChatButtons(hud);
    hud.chattingContainer = Unlaid(Box(*hud.container, "Chatting", At(kTop, {0, 200})));
    hud.emojiPlaceHolder = Box(*hud.medallion, "EmojiAnchor", At(kCentre, {}));
    AddPhraseList(hud);
    AddEmojiList(hud);
}

void BuildPhraseBubble(GameObject& root) {
    root.Add<Canvas>(kOverPanels);
    GameObject& bubble =
        Shape(root, "Bubble", At(kCentre, {}, {380, 112}), shapes::Plate(kCream, 50)).Object();
    Picture(bubble, "match/bubble_tail", At(kBottom, {-110, -26}, {56, 40}));
    Label(bubble, "", Inset(24, 10, 24, 14), Ink(38));
}

void BuildEmojiBubble(GameObject& root) {
    root.Add<Canvas>(kOverPanels);
    root.transform.size = Vec2(150);
    auto& picture = root.Add<Image>();
    picture.SetEnabled(false);
}

void BuildPlayerHud(GameObject& root) {
    root.Add<Canvas>(Sorting{layer::Hud, 0});
    auto& hud = root.Add<PlayerHud>();
    hud.colors = {Color::Hex(0xff5148), Color::Hex(0x4fd454), Color::Hex(0x3fa2ff), Color::Hex(0xffd12e)};

    Transform corner = At(kBottomLeft, {}, kBodySize + Vec2{0, kNameSize.y} + 2 * kMargin);
    corner.pivot = kBottomLeft;
    hud.container = Column(root, "Container", corner, 0);
    AddName(hud);
    AddBody(hud);
    AddDice(hud);
    AddSharedControls(hud);
    AddChat(hud);
}

}  // namespace

void RegisterPlayerHudTemplate() {
    Templates().Register("PlayerHud", BuildPlayerHud);
    Templates().Register("UI/Chat/PhraseBubble", BuildPhraseBubble);
    Templates().Register("UI/Chat/EmojiBubble", BuildEmojiBubble);
}

}  // namespace pellamora
