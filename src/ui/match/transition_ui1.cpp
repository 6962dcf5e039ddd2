#include "ui/match/transition_ui1.h"

#include "board/obstacles/views/avatars.h"
#include "board/piece/player.h"
#include "board/players/player_service.h"
#include "core/locator.h"
#include "engine/ui/text.h"
#include "ui/match/match_theme.h"
#include "ui/text/names.h"

namespace pellamora {
namespace {

/// The family of pictures for the seats.
std::string_view GetTheme() {
    const std::string& board = Locator::GameSettings->MapToLoad;
    const auto has = [&](std::string_view name) { return board.find(name) != board.npos; };
    if (has("JungleTheme")) return "jungle";
    if (has("SnowTheme")) return "snow";
    return has("EgyptTheme") ? "egypt" : "valley";
}

}  // namespace

void TransitionUi1::OpenScreen() {
    CustomScreen::OpenScreen();
    ctrl->Object().SetActive(false);
    image->Object().SetActive(false);
    for (int i = 0; i < std::ssize(seats); ++i)
        seats[i].imageContainer->SetActive(i < Locator::GameSettings->MaxPlayerCount);
    StartRoutine(HandleTransitions());
}

Routine TransitionUi1::HandleTransitions() {
    co_await SearchingTransition();
    for (const Handle<GameObject>& part : {bg, container, loadbar}) part->SetActive(false);
    ctrl->Object().SetActive(true);
    image->Object().SetActive(true);
    ctrl->Play("transition");
    co_await WaitSeconds(1);
    image->Object().SetActive(false);
    co_await WaitSeconds(2);
    CloseScreen();
}

Routine TransitionUi1::SearchingTransition() {
    co_await WaitSeconds(1);
    co_await ShowPlayersJoined();
}

Routine TransitionUi1::ShowPlayersJoined() {
    playerList_ = Locator::PlayerService->PlayerList;
    for (const Handle<Player>& player : playerList_) {
        if (player) Log(LogFilter::Gameplay, " {} ", player->PlayerData.PlayerName);
    }
    for (int i = 0; i < std::min(std::ssize(playerList_), std::ssize(seats)); ++i) {
        GameObject& plate = *seats[i].namePanel;
        if (!playerList_[i] || plate.IsActiveInHierarchy()) continue;
        ChangeSprite(i);
        plate.SetActive(true);
        plate.Child(0).Get<Text>()->text = PlateName(playerList_[i]->PlayerData.PlayerName);
        co_await WaitSeconds(Rng().Range(3.0f, 6.0f));
    }
}

void TransitionUi1::ChangeSprite(int playerNumber) {
    const auto color = ColorOfAvatar(playerList_[playerNumber]->AvatarObj->name);
    Image& avatar = *seats[playerNumber].avatar;
    avatar.sprite = PortraitOf(GetTheme(), color.value_or(AvatarColor::Yellow));
    avatar.Object().SetActive(true);
}

}  // namespace pellamora
