/*
 * Carries a finished match from the cheer to the result and on to the next scene. The outcome is
 * written on a stored template, copied into the popup that is shown, and passed on to the result
 * background. ShowPopup hides the buttons and starts a routine that plays the cheer after a win,
 * swaps the board for the result and brings the buttons back 2 s later. The handlers then leave
 * for the menu or a replay, and leave the room first or last as the case needs.
 */
#include "ui/match/popup_game_over.h"

#include "board/camera/level_background.h"
#include "board/map/map_service.h"
#include "board/match.h"
#include "board/piece/player.h"
#include "board/players/player_service.h"
#include "core/app_settings.h"
#include "core/game_state.h"
#include "core/locator.h"
#include "device/device.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "online/service/network_service.h"
#include "online/service/room_client.h"
#include "publisher/ads/native_exit.h"
#include "publisher/analytics/init_flurry.h"
#include "publisher/review/in_app_review.h"
#include "ui/audio/audio_manager.h"
#include "ui/framework/ui_service.h"
#include "ui/match/game_hud.h"
#include "ui/match/game_over_bg.h"
#include "ui/match/player_hud.h"
#include "ui/match/popup_quit_match.h"
#include "ui/text/names.h"

namespace pellamora {
namespace {

constexpr double kCheerSeconds = 2.926;
constexpr double kSecondsBeforeButtons = 2;

// The service may hand back a popup of another type, or none; both count as not shown, and the
// caller has to try again.
bool TryToShowGameOver() {
    const IPopup* shown = Locator::UiService->ShowPopup(PopupType::GameOver);
    return shown && shown->GetPopupType() == PopupType::GameOver;
}

/// Waits for another popup to close, and goes with the scene if the match is left first.
class PendingGameOver final : public Component {
    void OnUpdate() override {
        // Tries once per frame and removes its object on success, since it would otherwise ask for
        // the popup again in the next frame.
        if (!Scenes().IsLeaving() && TryToShowGameOver()) Object().Destroy();
    }
};

/// In a room our own piece, and otherwise the one that has just won.
PlayerData ShownPlayer() {
    const IPlayerService& players = *Locator::PlayerService;
    // Empty data stands in when there is no current player, and likewise below when no piece
    // belongs to this client.
    if (!IsInRoom()) return players.GetPlayer() ? players.GetPlayer()->PlayerData : PlayerData{};
    for (const Handle<Player>& player : players.PlayerList) {
        if (player && players.ActorOf(player->PlayerData.PlayerId) == RoomClient().LocalActorNumber())
            return player->PlayerData;
    }
    return {};
}

template <class T>
void DestroyAll() {
    for (T* component : Scenes().FindComponents<T>()) component->Object().Destroy();
}

void TakeMatchDown() {
    Scenes().Unload(Locator::GameSettings->MapToLoad);
    DestroyAll<LevelBackground>();
    DestroyAll<GameHud>();
    DestroyAll<PlayerHud>();
    if (NativeExitInner::Instance) NativeExitInner::Instance->Close();
}

}  // namespace

PopupGameOver& PopupGameOver::StoredTemplate() {
    // at() throws if no such popup is registered, and the cast relies on the entry for GameOver
    // being of this class.
    return static_cast<PopupGameOver&>(*Locator::UiService->Popups().at(PopupType::GameOver));
}

void PopupGameOver::ShowWhenFree() {
    if (!TryToShowGameOver()) Scenes().Active().AddObject("PendingGameOver").Add<PendingGameOver>();
}

void PopupGameOver::TakeSettingsFrom(const Popup& storedTemplate) {
    const auto& stored = static_cast<const PopupGameOver&>(storedTemplate);
    GameStatusText = stored.GameStatusText;
    PlayerColor = stored.PlayerColor;
    IsGameCompleted = stored.IsGameCompleted;
}

void PopupGameOver::ShowPopup() {
    // The first finished match only stores the mark; later ones find it and ask for a review.
    if (Prefs().GetInt("showreview") == 1) {
        Log("second time");
        StartRoutine(Library::InAppReview::RequestInAppReview());
    } else {
        Prefs().SetInt("showreview", 1);
        Log("first time");
    }
    Popup::ShowPopup();
    FlurryParameters::LogMatchEvent("Match Completed");
    for (const Handle<Button>& button : {mainMenuBtn, replayBtn, homeBtn, InstaBtn})
        button->Object().SetActive(false);
    StartRoutine(WaitForGameOverAnimations());
}

void PopupGameOver::ClosePopup() {
    Popup::ClosePopup();
    // gameOver_ is empty until ShowResult has run, for instance while the cheer still plays.
    if (gameOver_) gameOver_->Object().Destroy();
}

Routine PopupGameOver::WaitForGameOverAnimations() {
    AudioManager::instance->StopAllSounds();
    // The flag is text, and anything but "true" skips the cheer. After a win the buttons come
    // about 4.9 s in (2.926 + 2), otherwise after 2 s.
    if (IsGameCompleted == "true") co_await HandleSounds();
    ShowResult();
    co_await WaitSeconds(kSecondsBeforeButtons);
    ShowButtons();
    // Needs the background that ShowResult created.
    gameOver_->ShowStatus();
}

Routine PopupGameOver::HandleSounds() {
    AudioManager::instance->Play(SoundType::PlayerSounds, AudioManager::playerWinCheer);
    co_await WaitSeconds(kCheerSeconds);
    AudioManager::instance->StopSound(SoundType::PlayerSounds, AudioManager::playerWinCheer);
    AudioManager::instance->Play(SoundType::OtherSounds, AudioManager::confetti);
}

void PopupGameOver::ShowResult() {
    // The player's data and the map's name are copied first, because TakeMatchDown unloads the
    // scene that they are read from.
    const PlayerData player = ShownPlayer();
    const Map* map = Locator::MapService->GetMap();
    const std::string mapName = map ? map->MapData.MapName : Locator::GameSettings->MapToLoad;
    TakeMatchDown();

    gameOver_ = Templates().Instantiate("GameOverBg").Get<GameOverBg>();
    gameOver_->PlayerColor = PlayerColor;
    gameOver_->IsGameCompleted = IsGameCompleted;
    gameOver_->GameStatusText->text = PlateName(GameStatusText);
    gameOver_->Initailze(player.PlayerName, mapName, player.AvatarColor);
}

void PopupGameOver::ShowButtons() {
    const bool withFriends = Locator::GameSettings->GameMode == GameMode::PLAY_WITH_FRIENDS;
    // A friends' room offers home alone, without a replay; other modes offer the main menu and a
    // replay.
    homeBtn->Object().SetActive(withFriends);
    mainMenuBtn->Object().SetActive(!withFriends);
    replayBtn->Object().SetActive(!withFriends);
    InstaBtn->Object().SetActive(true);
}

void PopupGameOver::OnUpdate() {
    // The back key works from the start, even while the buttons are still hidden.
    if (Input().TakeBackPress()) OnClick_Ok();
}

void PopupGameOver::OnClick_Ok() {
    // Marks the match as left before the menu loads, which is all that sets this apart from
    // OnClick_Home.
    PopupQuitMatch::LeftMatch();
    OnClick_Home();
}

void PopupGameOver::OnClick_Home() {
    Locator::UiService->Reset();
    ClosePopup();
    if (IsInRoom()) Locator::NetworkService->LeaveRoom(true);
    Scenes().Load("Menu");
}

void PopupGameOver::OnClick_Replay() {
    FlurryParameters::LogMatchEvent("Match Replayed");
    Locator::UiService->Reset();
    // In a room a replay only loads the blank scene and leaves the room; the switch to a
    // single-player game below is for matches outside one.
    if (IsInRoom()) {
        Scenes().Load("BlankScene");
        return Locator::NetworkService->LeaveRoom(true);
    }
    ClosePopup();
    Locator::GameStateMananger->SwitchGameState(*Locator::GameStateProvider->GameState_LoadSinglePlayer);
}

void PopupGameOver::OpenInsta() {
    device::Links().Open(WebAddress(AppSettings()["links"]["social"]));
}

}  // namespace pellamora
