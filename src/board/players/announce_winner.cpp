/*
 * Fills in the stored popup template before asking for it to be shown, so the winner's details are
 * in place however long it waits for its turn.
 */
#include "board/players/announce_winner.h"

#include "board/effects/confetti.h"
#include "board/piece/player.h"
#include "board/turn/check_player_status.h"
#include "ui/match/popup_game_over.h"

namespace pellamora {

void AnnounceWinner(const Player& winner) {
    PopupGameOver& popup = PopupGameOver::StoredTemplate();
    popup.GameStatusText = winner.PlayerData.PlayerName;
    popup.PlayerColor = winner.AvatarObj->name;
    // Both flags are text and are left untouched otherwise.
    if (CheckPlayerStatus::gameCompleted) {
        popup.IsGameCompleted = "true";
        Confetti::instance->IsGameCompleted = "true";
    }
    PopupGameOver::ShowWhenFree();
}

}  // namespace pellamora
