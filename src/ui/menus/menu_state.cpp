/*
 * Connects the start events of the set-up screens and lobbies to the loading states while this
 * state is current. Enter subscribes and then opens the first screen; Exit undoes the
 * subscriptions. Local and public matches switch state at once. A match with friends goes through
 * the room instead: its start is sent as ON_HOST_READY, and the switch happens when that event
 * arrives in OnEvent.
 */
#include "ui/menus/menu_state.h"

#include "core/locator.h"
#include "engine/storage/preferences.h"
#include "online/lobby/online_ui.h"
#include "online/lobby/play_with_friends_ui.h"
#include "online/service/room_client.h"
#include "publisher/ads/ad_loader.h"
#include "ui/audio/audio_manager.h"
#include "ui/framework/ui_service.h"
#include "ui/match/popup_quit_match.h"
#include "ui/menus/customization.h"
#include "ui/menus/pass_and_play_ui.h"
#include "ui/menus/vs_computer_ui.h"

namespace pellamora {
namespace {

// Enter and Exit walk the same array, so an event added here is both subscribed and unsubscribed.
// OnlineUi1 is among them, so its matches load through GameState_LoadSinglePlayer too.
constexpr std::array kLocalStarts{&PassAndPlayUi::OnStartGame, &VsComputerUi::OnStartGame,
                                  &CustomizationScreen::OnStartGame, &OnlineUi1::OnStartGame};

void OpenFirstScreen() {
    // Reading the flag also clears it, so the next entry opens the main menu unless another quit
    // has set it again.
    if (std::exchange(PopupQuitMatch::fromQuit, false)) {
        Locator::UiService->SwitchToScreen(ScreenType::LevelSelection);
        AdMobAdLoader::ShowInterstitialAd();
    } else {
        Locator::UiService->SwitchToScreen(ScreenType::MainMenu);
    }
}

}  // namespace

void Menu::Enter() {
    // The handlers are in place before a screen opens, so that no start raised from it is missed.
    ListenTo(RoomClient());
    for (Event<>* start : kLocalStarts) start->Subscribe(*this, &Menu::StartLocalMatch);
    OnlineUi::OnStartGame.Subscribe(*this, &Menu::StartPublicMatch);
    PlayWithFriendsUi::OnStartGame.Subscribe(*this, &Menu::StartFriendsMatch);
    OpenFirstScreen();
    // It lies over the first screen, and the UI service does not know of it.
    if (Prefs().GetInt("FirstPlay_TutorialSceneLoad") <= 0)
        Templates().Instantiate("UI/Screens/CustomizationScreen");
}

void Menu::Exit() {
    StopListening();
    // These events are static and outlive the state. A handler left behind could still start a
    // match after the exit, or run twice after the next Enter.
    for (Event<>* start : kLocalStarts) start->Unsubscribe(*this);
    OnlineUi::OnStartGame.Unsubscribe(*this);
    PlayWithFriendsUi::OnStartGame.Unsubscribe(*this);
}

void Menu::StartLocalMatch() {
    PlayButtonSound(AudioManager::btnPlay);
    gameStateMananger.SwitchGameState(*gameStateProvider.GameState_LoadSinglePlayer);
}

void Menu::StartPublicMatch() {
    PlayButtonSound(AudioManager::btnPlay);
    gameStateMananger.SwitchGameState(*gameStateProvider.GameState_LoadMultiplayer);
}

void Menu::StartFriendsMatch() {
    PlayButtonSound(AudioManager::btnPlay);
    // No state changes here. The event comes back to this client as well, so host and guests load
    // the match by the same path through OnEvent.
    SendNetworkEvent(NetworkEvent::ON_HOST_READY, rooms::Receivers::All, {});
}

void Menu::SendNetworkEvent(NetworkEvent code, rooms::Receivers receivers, rooms::Value content) {
    RoomClient().RaiseEvent(CodeOf(code), std::move(content), receivers);
}

void Menu::OnEvent(const rooms::Event& event) {
    // The room is checked first because CurrentRoom() is dereferenced below.
    if (event.code != CodeOf(NetworkEvent::ON_HOST_READY) || !RoomClient().InRoom()) return;
    // This state stays current at home and in the tank game, whose rooms have events of their own.
    if (Scenes().Active().Name() != "Menu") return;
    // A room that fills up sends it from every device.
    if (event.sender != RoomClient().CurrentRoom()->masterActor)
        return LogWarning("Ignored the start from player {}: that is not the master", event.sender);
    // With actors 1 and 2 in the room and 1 as its master, the copy from 2 has been dropped above,
    // so the two copies cause one switch.
    gameStateMananger.SwitchGameState(*gameStateProvider.GameState_LoadMultiplayer);
}

void MenuController::OnStart() {
    StartRoutine(AudioManager::instance->ChangeBgMusic(Scenes().Active().Name()));
    const GameStateProvider& states = *Locator::GameStateProvider;
    Locator::GameStateMananger->SwitchGameState(Locator::DebugSettings->IsDebug ? *states.GameState_InitDebug
                                                                                : *states.GameState_Init);
}

}  // namespace pellamora
