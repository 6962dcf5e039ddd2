/*
 * Keeps a typed room code in capitals, joins the room it names and shows errors about it for a
 * while. The code travels through GameSettings, since JoinCustomRoom takes no argument, so it must
 * be stored before the call. Closing drops the screen's subscriptions to four network events, so a
 * derived screen need not do it.
 */
#include "online/lobby/room_code_form.h"

#include "core/locator.h"
#include "online/lobby/lobby_steps.h"
#include "online/service/network_service.h"

namespace pellamora {
namespace {

constexpr double kErrorSeconds = 2;

std::string UpperCase(std::string text) {
    for (char& letter : text) {
        // Only ASCII letters change: 'a' is 97, and adding 65 - 97 gives 65, which is 'A'.
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    }
    return text;
}

}  // namespace

void RoomCodeForm::CloseScreen() {
    INetworkService& network = *Locator::NetworkService;
    for (Event<>* event :
         {&network.OnJoinRoomSuccess, &network.OnJoinRoomFail, &network.OnConnected, &network.OnDisconnected})
        event->Unsubscribe(*this);
    StopWaitingForConnection();
    CustomScreen::CloseScreen();
}

void RoomCodeForm::OnUpdate() {
    roomName->SetText(UpperCase(roomName->Value()));
}

void RoomCodeForm::JoinTypedRoom() {
    Locator::GameSettings->CustomRoomName = UpperCase(roomName->Value());
    Locator::NetworkService->JoinCustomRoom();
}

void RoomCodeForm::ShowCodeError(std::string message, std::function<void()> afterwards) {
    codeInvalidText->text = std::move(message);
    codeInvalidText->SetEnabled(true);
    // Otherwise an error that comes 1.5 seconds after another would be hidden by the old timer
    // after half a second. The earlier `afterwards` is dropped with that timer.
    errorShown_.Stop();
    errorShown_ = After(kErrorSeconds, [this, afterwards = std::move(afterwards)] {
        codeInvalidText->SetEnabled(false);
        if (afterwards) afterwards();
    });
}

}  // namespace pellamora
