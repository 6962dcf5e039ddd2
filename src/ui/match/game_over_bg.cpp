/*
 * Fills the result screen for a won match or one that ended early. The two string fields must be
 * set before Initailze, and ShowStatus comes after it, since it hides the name's plate when the
 * text is empty.
 */
#include "ui/match/game_over_bg.h"

#include "board/obstacles/views/avatars.h"
#include "ui/match/match_theme.h"
#include "ui/text/names.h"
#include "ui/text/string_table.h"

namespace pellamora {

void GameOverBg::Initailze(std::string_view playerLeftName, std::string_view mapName,
                           AvatarColor avatarColor) {
    const bool won = IsGameCompleted == "true";
    panelBg->SetActive(true);
    title->text = Tr(won ? "Winner!" : "Match Ended!");
    if (!won) GameStatusText->text = PlateName(playerLeftName);

    victoryObject->Object().SetActive(true);
    // Without a known colour no clip is played.
    if (const auto color = won ? ColorOfAvatar(PlayerColor) : avatarColor)
        victoryObject->Play(ResultClipOf(mapName, *color));
}

void GameOverBg::ShowStatus() {
    GameStatusText->Object().Parent()->SetActive(!GameStatusText->text.empty());
}

}  // namespace pellamora
