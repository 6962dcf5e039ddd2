#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "core/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rooms/client/listener.h"
#include "ui/framework/screen.h"

namespace pellamora {

class Dice;
class Player;

struct Phrase;
struct ThrownEmoji;

/// One piece's corner of the screen: its name, portrait, dice and turn timer, and in a friends' room the
/// chat. Template "PlayerHud".
class PlayerHud final : public Component, rooms::Listener {
public:
    /// The bot match or a lobby has lost the network.
    static inline bool wifiDisconnected = false;

    Handle<pellamora::Player> Player;
    Handle<pellamora::Dice> Dice;

    Handle<Image> timerBar;
    Handle<GameObject> diceTurnAnim;
    Handle<Text> nameText;
    /// The block that is pinned to a corner.
    Handle<GameObject> container;
    /// What every panel carries but the screen shows once: the leave button and the variant's name.
    Handle<GameObject> sharedControls;
    Handle<GameObject> backButton;
    Handle<Image> diceBgImage;
    /// By AvatarColor.
    std::array<Color, 4> colors;
    Handle<Image> namePlate;
    Handle<Image> portrait;
    /// The portrait with its timer.
    Handle<GameObject> medallion;
    Handle<GameObject> gameModeTextObject;

    // The chat of a friends' room: phrases from one's own panel, emoji thrown at the others'.
    Handle<GameObject> textChatBtn;
    Handle<GameObject> emojiChatBtn;
    /// The lists to pick from.
    Handle<GameObject> chatPanel;
    Handle<GameObject> emojiPanel;
    /// Templates of the two bubbles.
    std::string chatBox = "UI/Chat/PhraseBubble";
    std::string emojiBox = "UI/Chat/EmojiBubble";
    Handle<GameObject> chattingContainer;
    /// Where emoji leave this panel and land on it.
    Handle<GameObject> emojiPlaceHolder;
    /// Every emoji of the game, by name, so that a name from another player finds its picture.
    std::map<std::string, Sprite, std::less<>> spriteDictionary;

    /// `playerid` is the seat index, 0 to 3, in a room, and the piece's id elsewhere.
    void Initialize(pellamora::Player& player, int playerid);
    void SetPlayerName(std::string_view playerName);

    void IndicateTurn();
    void StopIndicateTurn();
    /// The countdown of a turn that the turn states play. It only shows the time; the piece keeps it.
    void StartTimer();
    void ResetTimer();
    /// By a room's clock: the share of the turn that is left, or none while no roll is awaited here.
    void UpdateTimer(std::optional<float> timeLeft);

    void OnClick_LeaveMatch();
    void OnTransitionClosed(ScreenType screenType);

    /// Each list hides the other, and those of every other panel.
    void showChatPanel(bool show);
    void showEmojiPanel(bool show);
    /// For a phrase or emoji button of this panel: tells the whole room, this client included.
    void showChatBox(const std::string& phrase);
    void showEmojiBox(const std::string& sprite);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void SetHudPosition(int corner);
    void OtherAdjustments();
    void ShowAvatar();
    void WatchConnectivity();
    void WatchBackKey();
    Routine StartTimerCo();
    Routine GameModeText();

    void SetUpChat();
    void PlaceChat();
    void OnEvent(const rooms::Event& event) override;
    void ShowPhrase(const rooms::Event& event);
    void ThrowEmoji(const rooms::Event& event);
    int PieceId() const;
    Routine SendingChatToAll(std::string str);
    Routine SendingEmojiToAll(Handle<GameObject> target, std::string str);
    // A bubble stays whole, then shrinks and goes; the second of each pair removes it.
    Routine tweencomp(Handle<GameObject> bubble);
    Routine tweencomp2(Handle<GameObject> bubble);
    Routine tweencompEmoji(Handle<GameObject> bubble);
    Routine tweencomp2Emoji(Handle<GameObject> bubble);

    /// The panel that shows the shared controls and answers the back key.
    static inline Handle<PlayerHud> lead_;

    RoutineHandle countdown_;
    bool transitionClosed_ = false;
};

}  // namespace pellamora
