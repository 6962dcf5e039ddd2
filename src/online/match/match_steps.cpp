/*
 * Holds the steps by which a room's match opens, shows a roll and ends. The flags of
 * CheckPlayerStatus link them: OpenMatchScene clears them, the two endings set one each, and
 * IsMatchOver reads both. LeaveDisconnected leaves through LeaveForMenu, after noting the lost
 * connection.
 */
#include "online/match/match_steps.h"

#include "board/dice/dice.h"
#include "board/map/map_service.h"
#include "board/match.h"
#include "board/piece/player.h"
#include "board/players/announce_winner.h"
#include "board/turn/check_player_status.h"
#include "board/turn/turn_rules.h"
#include "core/locator.h"
#include "online/service/network_service.h"
#include "ui/audio/audio_manager.h"
#include "ui/framework/ui_service.h"
#include "ui/match/player_hud.h"
#include "ui/match/popup_game_over.h"

namespace pellamora {

void OpenMatchScene(Scene& scene) {
    CheckPlayerStatus::ClearMatchFlags();
    Scenes().SetActive(scene);
    Locator::UiService->SwitchToScreen(ScreenType::Transition);
    Locator::CoroutineInvoker->StartRoutine(AudioManager::instance->ChangeBgMusic(scene.Name()));
}

Routine LoadBoardThenListen() {
    co_await Locator::MapService->LoadMap();
    // The messages stay held on this way out, as there is no board to check them against.
    if (!Locator::MapService->GetMap()) co_return LeaveForMenu();
    Locator::NetworkService->StartNetworkMessages();
}

Routine ShowRoll(Player& piece, int roll, std::function<void(bool)> onEnd) {
    Dice& dice = *piece.PlayerHud->Dice;
    dice.DisableDice();
    piece.PlayerData.SkippedTurns = 0;
    co_await dice.AnimateDice(roll);

    const auto target =
        WalkTarget(piece.PlayerData.CurrentBlockNumber, roll, MatchMap().MapData.WinningBlockNumber);
    if (target) co_await piece.PlayTurn(*target, roll);
    // Without a target the piece stays where it is, and TakeRepeat is not even called, so a roll
    // that cannot be walked never earns another go.
    onEnd(target && CheckPlayerStatus::TakeRepeat(roll));
}

bool IsMatchOver() {
    return CheckPlayerStatus::gameCompleted || CheckPlayerStatus::gameOver;
}

void EndWithWinner(Player& winner) {
    // The turn states have seen to this for a winner whose turn they played.
    if (!std::exchange(CheckPlayerStatus::gameCompleted, true)) winner.WinningCheer();
    AnnounceWinner(winner);
}

void EndForLackOfOpponents() {
    PopupGameOver& result = PopupGameOver::StoredTemplate();
    result.GameStatusText = "Match Ended!";
    result.IsGameCompleted = "false";
    CheckPlayerStatus::gameOver = true;
    // A match that never began would keep its transition, which lies over the result.
    if (IScreen* transition = Locator::UiService->CurrentScreen()) transition->CloseScreen();
    Locator::UiService->ShowPopup(PopupType::OpponentLeft);
}

void LeaveForMenu() {
    if (IsInRoom()) Locator::NetworkService->LeaveRoom(true);
    Locator::UiService->Reset();
    Scenes().Load("Menu");
}

void LeaveDisconnected() {
    // Set before leaving, so that it already holds when the menu scene loads.
    PlayerInput::playerDisconnected = true;
    LeaveForMenu();
}

}  // namespace pellamora
