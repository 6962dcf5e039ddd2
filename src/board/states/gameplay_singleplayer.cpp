/*
 * Brings up a local match in step with two events, the loading of the gameplay scene and the
 * closing of the transition screen. The first starts the Load routine, which needs the map before
 * it can make the pieces. The first turn then comes from Load itself or from the closing
 * transition, depending on the game mode, but not from both. Exit undoes the subscriptions and
 * stops a load that is still under way.
 */
#include "board/states/gameplay_singleplayer.h"

#include "board/map/map_service.h"
#include "board/match.h"
#include "board/piece/player.h"
#include "board/players/player_service.h"
#include "board/turn/check_player_status.h"
#include "core/locator.h"
#include "publisher/ads/ad_loader.h"
#include "ui/audio/audio_manager.h"
#include "ui/framework/ui_service.h"
#include "ui/match/transition_ui.h"

namespace pellamora {
namespace {

/// Elsewhere the first turn waits for the transition, since it is timed.
bool StartsBehindTransition() {
    const GameMode mode = Locator::GameSettings->GameMode;
    return mode == GameMode::VS_COMPUTER || mode == GameMode::PASS_AND_PLAY;
}

}  // namespace

void GameplaySingleplayer::Enter() {
    Scenes().sceneLoaded.Subscribe(*this, &GameplaySingleplayer::OnSceneLoad);
    CustomScreen::OnClose.Subscribe(*this, &GameplaySingleplayer::OnScreenClose);
}

void GameplaySingleplayer::Exit() {
    Scenes().sceneLoaded.Unsubscribe(*this);
    CustomScreen::OnClose.Unsubscribe(*this);
    load_.Stop();
    // The scene lasts until the end of the frame, and a walking piece would meet the next match's services.
    for (const Handle<Player>& player : Locator::PlayerService->PlayerList) {
        // A handle may already be empty if its piece has gone.
        if (player) player->Object().SetActive(false);
    }
}

void GameplaySingleplayer::OnSceneLoad(Scene& scene, LoadMode) {
    // The event is raised for other scenes too, and those must not start a match.
    if (scene.Name() != kGameplayScene) return;
    // These flags are static and outlast a match, so they are cleared before the new board and
    // pieces are loaded.
    CheckPlayerStatus::ClearMatchFlags();
    Scenes().SetActive(scene);
    Locator::UiService->SwitchToScreen(IsBotMatch() ? ScreenType::Transition1 : ScreenType::Transition);
    // The handle is kept so that Exit can stop the load; the music change runs on by itself.
    load_ = Locator::CoroutineInvoker->StartRoutine(Load(scene));
    Locator::CoroutineInvoker->StartRoutine(AudioManager::instance->ChangeBgMusic(scene.Name()));
}

// Takes the scene so as to end with it.
Routine GameplaySingleplayer::Load(Scene&) {
    Log(LogFilter::Info, "Loading Gameplay");
    co_await Locator::MapService->LoadMap();
    // Without a map there is nothing to put pieces on, so the match is given up before LoadPlayer,
    // and OnGameComponentsLoaded is not raised.
    if (!Locator::MapService->GetMap()) {
        Locator::UiService->Reset();
        Scenes().Load("Menu");
        co_return;
    }
    co_await Locator::PlayerService->LoadPlayer();
    if (StartsBehindTransition()) Locator::PlayerService->PlayTurn(1);
    OnGameComponentsLoaded.Raise();
}

// In the modes that start behind the transition, the first turn belongs to Load, and starting it
// here as well would play it twice.
void GameplaySingleplayer::OnScreenClose(ScreenType type) {
    if (type != ScreenType::Transition && type != ScreenType::Transition1) return;
    TransitionUi::snakeTransitionstarted = false;
    if (StartsBehindTransition()) {
        AdMobAdLoader::ShowImageInterstitialAd();
    } else {
        Locator::PlayerService->PlayTurn(1);
    }
}

}  // namespace pellamora
