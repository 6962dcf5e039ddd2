/*
 * Sends the typed room code and acts on the service's answer, which comes through the events
 * subscribed to in OpenScreen, either moving on to the waiting room or showing an error.
 */
#include "online/lobby/join_room_ui.h"

#include "core/locator.h"
#include "online/lobby/lobby_steps.h"
#include "online/service/network_service.h"
#include "ui/text/string_table.h"

namespace pellamora {

void JoinRoomUi::OpenScreen() {
    CustomScreen::OpenScreen();
    Locator::NetworkService->OnJoinRoomSuccess.Subscribe(*this, &JoinRoomUi::OnJoinRoomSuccess);
    Locator::NetworkService->OnJoinRoomFail.Subscribe(*this, &JoinRoomUi::OnJoinRoomFailed);
}

void JoinRoomUi::OnClick_JoinRoom() {
    // An empty code gets its own message and no request.
    if (roomName->Value().empty()) return ShowCodeError(Tr("Please enter room code."));
    JoinTypedRoom();
}

void JoinRoomUi::OnJoinRoomSuccess() {
    EnterWaitingRoomAsGuest();
}

void JoinRoomUi::OnJoinRoomFailed() {
    ShowCodeError(Tr("Room code is not valid!"));
}

}  // namespace pellamora
