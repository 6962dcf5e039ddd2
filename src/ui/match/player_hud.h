#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/screen.h"

namespace pellamora {

class Dice;
class Player;

/// One piece's corner of the screen: its name, portrait, dice and turn timer. Template "PlayerHud".
class PlayerHud final : public Component {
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

    /// `playerid` is the seat index, 0 to 3, in a room, and the piece's id elsewhere.
    void Initialize(pellamora::Player& player, int playerid);
    void SetPlayerName(std::string playerName);

    void IndicateTurn();
    void StopIndicateTurn();
    /// The countdown of a turn that the turn states play. It only shows the time; the piece keeps it.
    void StartTimer();
    void ResetTimer();
    /// By a room's clock: the share of the turn that is left, or none while no roll is awaited here.
    void UpdateTimer(std::optional<float> timeLeft);

    void OnClick_LeaveMatch();
    void OnTransitionClosed(ScreenType screenType);

protected:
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

    /// The panel that shows the shared controls and answers the back key.
    static inline Handle<PlayerHud> lead_;

    RoutineHandle countdown_;
    bool transitionClosed_ = false;
};

}  // namespace pellamora
