/*
 * Shows one player's corner of the match: name, portrait, dice, turn arrow and countdown.
 * Initialize binds the player and picks the corner, then OnStart paints the avatar and hides what
 * must wait for the opening transition. From then on OnUpdate follows the connection and the Back
 * key. The countdown is either run here by StartTimer or fed from outside through UpdateTimer.
 */
#include "ui/match/player_hud.h"

#include "board/dice/dice.h"
#include "board/match.h"
#include "board/obstacles/views/avatars.h"
#include "board/piece/player.h"
#include "core/locator.h"
#include "core/persistent_data.h"
#include "core/utility.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "publisher/ads/native_exit.h"
#include "ui/framework/ui_service.h"
#include "ui/kit/place.h"
#include "ui/match/match_theme.h"
#include "ui/text/localization.h"
#include "ui/text/names.h"

namespace pellamora {
namespace {

GameMode Mode() {
    return Locator::GameSettings->GameMode;
}

bool PopupAnswersBackKey() {
    const IPopup* popup = Locator::UiService->CurrentPopup();
    if (!popup) return false;
    const PopupType type = popup->GetPopupType();
    return type == PopupType::GameOver || type == PopupType::RewardAdNotLoaded ||
           type == PopupType::OpponentLeft;
}

}  // namespace

void PlayerHud::Initialize(pellamora::Player& player, int playerid) {
    Player = player;
    if (Mode() != GameMode::PASS_AND_PLAY) {
        // Seat names count from 1, so playerid 1 reads kSeatNames[0]. A number outside the seats
        // leaves the name as it was.
        SetPlayerName(player.PlayerData.PlayerName);
    } else if (playerid >= 1 && playerid <= std::ssize(PersistentDataType::kSeatNames)) {
        SetPlayerName(
            Locator::PlayerPrefs->GetData<std::string>(PersistentDataType::kSeatNames[playerid - 1], ""));
    }
    // Corners count from 0. In a room or with friends playerid is used as it is; otherwise
    // PlayerId counts from 1 and is lowered by one.
    SetHudPosition(IsInRoom() || Mode() == GameMode::PLAY_WITH_FRIENDS ? playerid
                                                                       : player.PlayerData.PlayerId - 1);
    // Needs the anchors that SetHudPosition has set. It changes positions relative to where they
    // are, so it may run only once for a hud: a second run would mirror the parts back.
    OtherAdjustments();
}

void PlayerHud::SetPlayerName(std::string_view playerName) {
    nameText->text = PlateName(playerName);
}

void PlayerHud::SetHudPosition(int corner) {
    // Counter-clockwise from the bottom left. Another number leaves the container where the
    // template put it.
    const std::array corners{kit::kBottomLeft, kit::kBottomRight, kit::kTopRight, kit::kTopLeft};
    if (corner < 0 || corner >= std::ssize(corners)) return;
    Transform& place = container->transform;
    place.pivot = place.anchorMin = place.anchorMax = corners[corner];
    PlaceChat();
}

void PlayerHud::OtherAdjustments() {
    const Vec2 corner = container->transform.anchorMin;
    if (corner.x == 1) {
        // A mirror image of the left column: the portrait outside, the dice and its arrow inside.
        for (GameObject* part : {medallion.Get(), &Dice->Object(), diceTurnAnim.Get()}) {
            // The arrow may be absent, so each part is tested.
            if (part) part->transform.position.x *= -1;
        }
        if (diceTurnAnim) diceTurnAnim->transform.scale.x = -1;
    }
    if (corner.y == 1) {
        // The name goes below the dice, which moves up into its place.
        container->Child(0).SetAsLastSibling();
        Dice->Object().transform.position.y /= 3.8f;
    }
    // Lifts the bottom corners clear of the ad banner.
    if (corner.y == 0) container->transform.position.y += kit::kBannerHeight;
}

void PlayerHud::OnStart() {
    if (Locator::GameSettings->MaxPlayerCount == 4) {
        // With four players the corners are all taken, so the button moves to the middle of the
        // width.
        backButton->transform.position.x = Object().Size().x * 0.5f;
        Utility::ApplySafeArea(*backButton);
    }
    ShowAvatar();
    gameModeTextObject->SetActive(false);
    SetUpChat();

    const bool timed = IsInRoom() || IsBotMatch() || Mode() == GameMode::PLAY_WITH_FRIENDS;
    // Active says whether this match has a timer at all; enabled, switched off next, says whether
    // the bar is drawn right now.
    timerBar->Object().SetActive(timed);
    timerBar->SetEnabled(false);

    wifiDisconnected = false;
    CustomScreen::OnClose.Subscribe(*this, &PlayerHud::OnTransitionClosed);
    StartRoutine(GameModeText());
}

void PlayerHud::ShowAvatar() {
    // The colour is read from the name of the avatar object. Without a player, an avatar or a
    // known colour the template's looks remain.
    const auto color = Player && Player->AvatarObj ? ColorOfAvatar(Player->AvatarObj->name) : std::nullopt;
    if (!color) return;
    const Color tint = colors[static_cast<int>(*color)];
    diceBgImage->color = tint.WithAlpha(diceBgImage->color.a);
    namePlate->color = tint;
    portrait->sprite = PortraitOf(CharacterOn(Locator::GameSettings->MapToLoad), *color);
}

void PlayerHud::OnUpdate() {
    // lead_ may name another hud. Only the one it names shows the shared controls and reads the
    // Back key, so a press is handled once.
    if (!lead_) lead_ = this;
    const bool leads = lead_.Get() == this;
    sharedControls->SetActive(leads);

    if (IsBotMatch()) WatchConnectivity();
    if (leads) WatchBackKey();
}

void PlayerHud::WatchConnectivity() {
    // The two flags are opposites while nothing has changed. Connected, they are false and true;
    // when the network drops both are false, and when it returns both are true, and only then does
    // the code go on.
    if (!transitionClosed_ || wifiDisconnected != Platform().IsReachable()) return;
    wifiDisconnected = !wifiDisconnected;
    IUiService& ui = *Locator::UiService;
    if (wifiDisconnected) {
        ui.ShowPopup(PopupType::Reconnecting);
    } else if (!ui.CurrentPopup() || ui.CurrentPopup()->GetPopupType() == PopupType::Reconnecting) {
        // Any other popup is the result of a match that was won meanwhile, and stays.
        ui.ClosePopup();
        ui.ResetPopUp();
    }
}

void PlayerHud::WatchBackKey() {
    // The popup is asked first, so that a press meant for it is not taken here.
    if (PopupAnswersBackKey() || !Input().TakeBackPress()) return;
    if (NativeExitInner::Instance && NativeExitInner::Instance->IsOpen()) {
        NativeExitInner::Instance->Close();
    } else {
        OnClick_LeaveMatch();
    }
}

void PlayerHud::OnClick_LeaveMatch() {
    if (NativeExitInner::Instance) NativeExitInner::Instance->Open();
}

void PlayerHud::IndicateTurn() {
    if (diceTurnAnim) diceTurnAnim->SetActive(true);
}

void PlayerHud::StopIndicateTurn() {
    if (diceTurnAnim) diceTurnAnim->SetActive(false);
}

void PlayerHud::StartTimer() {
    // A turn that follows at once must not find the last countdown still running, at double speed.
    countdown_.Stop();
    countdown_ = StartRoutine(StartTimerCo());
}

Routine PlayerHud::StartTimerCo() {
    constexpr double kShownSeconds = 10;
    // By the clock rather than by steps, which would lag behind the piece's own time-out.
    const double end = Time().Now() + Player->PlayerData.InputWaitTime;
    // The bar is tested again after the wait, since it may be gone by then.
    while (timerBar && Time().Now() < end) {
        co_await WaitSeconds(0.1);
        const double left = std::max(0.0, end - Time().Now());
        if (!timerBar || left >= kShownSeconds) continue;
        timerBar->SetEnabled(true);
        // Nothing shows until fewer than 10 seconds are left. With a wait time of 15 the bar
        // appears after about 5 seconds, and with 4 seconds left it is filled to 0.4.
        timerBar->fillAmount = static_cast<float>(left / kShownSeconds);
    }
}

void PlayerHud::ResetTimer() {
    if (!IsInGameplay() || !timerBar) return;
    // Stopped first, or the countdown would switch the bar on again at its next step.
    countdown_.Stop();
    timerBar->fillAmount = 1;
    timerBar->SetEnabled(false);
}

void PlayerHud::UpdateTimer(std::optional<float> timeLeft) {
    timerBar->SetEnabled(timeLeft.has_value());
    timerBar->fillAmount = std::min(timeLeft.value_or(0), 1.0f);
    // Tests whether a value is present, not its size: 0 still marks the turn, with an empty bar.
    // Values above 1 show as a full bar.
    timeLeft ? IndicateTurn() : StopIndicateTurn();
}

void PlayerHud::OnTransitionClosed(ScreenType screenType) {
    if (screenType == ScreenType::Transition || screenType == ScreenType::Transition1)
        transitionClosed_ = true;
}

Routine PlayerHud::GameModeText() {
    co_await WaitUntil([this] { return transitionClosed_; });
    const std::string_view variant = VariantOf(Locator::GameSettings->MapToLoad);
    // A plain board has no variant, and the text stays hidden as OnStart left it.
    if (variant.empty()) co_return;
    gameModeTextObject->GetInChildren<Text>()->text = LocalizationMain::Instance->GetString(variant);
    gameModeTextObject->SetActive(true);
}

}  // namespace pellamora
