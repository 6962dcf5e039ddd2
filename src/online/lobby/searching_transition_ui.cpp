/*
 * Shows who is in a public room while it fills. Opening lists the players already there, and later
 * events add and remove lines. A routine started at the same time waits until the room is closed
 * to newcomers, then two seconds more, and closes the screen. Going back or losing the connection
 * stops that routine first, so that it cannot close the screen afterwards.
 */
#include "online/lobby/searching_transition_ui.h"

#include "core/locator.h"
#include "online/lobby/lobby_steps.h"
#include "online/match/match_steps.h"
#include "online/service/network_service.h"
#include "online/service/room_client.h"
#include "ui/framework/ui_service.h"
#include "ui/text/string_table.h"

namespace pellamora {
namespace {

std::string ReadyText(const std::string& nickname) {
    return Tr("{0} is Ready!", ShownName(nickname));
}

// The text must have a parent, since the result is dereferenced unchecked.
GameObject& LineOf(const Text& text) {
    return *text.Object().Parent();
}

}  // namespace

void SearchingTransitionUi::OpenScreen() {
    CustomScreen::OpenScreen();
    Object().SetAsLastSibling();
    ShowPlayersAlreadyJoined();
    StartRoutine(LoadGameScene());
    INetworkService& network = *Locator::NetworkService;
    network.OnOtherPlayerEntered.Subscribe(*this, &SearchingTransitionUi::OnOtherPlayerEnter);
    network.OnOtherPlayerLeftName.Subscribe(*this, &SearchingTransitionUi::OnOtherPlayerLeave);
    network.OnDisconnected.Subscribe(*this, &SearchingTransitionUi::OnDisconnected);
}

void SearchingTransitionUi::ShowPlayersAlreadyJoined() {
    const auto room = RoomClient().CurrentRoom();
    if (!room) return;
    for (const rooms::Player& player : room->players) {
        Log(LogFilter::Gameplay, " {} ", player.nickname);
        ShowReady(player.nickname);
    }
}

void SearchingTransitionUi::ShowReady(const std::string& name) {
    // The first hidden line is taken, so a gap left by someone is filled before the lines after
    // it. With every line in use, the name is not shown.
    for (const Handle<Text>& text : textMsg) {
        if (LineOf(*text).IsActive()) continue;
        text->text = ReadyText(name);
        return LineOf(*text).SetActive(true);
    }
}

void SearchingTransitionUi::OnOtherPlayerEnter(const std::string& name) {
    if (const auto room = Locator::NetworkService->GetActiveRoomData())
        Locator::GameSettings->MaxPlayerCount = room->PlayerCount;
    ShowReady(name);
}

void SearchingTransitionUi::OnOtherPlayerLeave(const std::string& name) {
    for (const Handle<Text>& text : textMsg) {
        // Matched by the shown text, as the event gives only a name. Two players of one name have
        // equal lines, so it does not matter which goes.
        if (text->text != ReadyText(name)) continue;
        // Hidden lines are searched too. Uncleared, this one would match again when a second
        // player of that name leaves, and that player's line would stay.
        text->text.clear();
        return LineOf(*text).SetActive(false);
    }
}

// The two ways out leave the screen open, since its closing is the signal to load the match.

void SearchingTransitionUi::GoBack() {
    StopAllRoutines();
    LeaveForMenu();
}

void SearchingTransitionUi::OnDisconnected() {
    StopAllRoutines();
    LeaveDisconnected();
}

Routine SearchingTransitionUi::LoadGameScene() {
    // InRoom comes first because the current room is dereferenced after it.
    co_await WaitUntil([] { return RoomClient().InRoom() && !RoomClient().CurrentRoom()->isOpen; });
    co_await WaitSeconds(2);
    loadbar->SetActive(false);
    Close();
}

Routine SearchingTransitionUi::TimeOut() {
    co_await WaitSeconds(15);
    // One look when the time is up: whoever is in a room by then is left alone.
    if (RoomClient().InRoom()) co_return;
    Close();
    Locator::UiService->ShowPopup(PopupType::NoPlayers);
}

}  // namespace pellamora
