#pragma once

#include "online/lobby/room_code_form.h"

namespace pellamora {

/// Joins a friends' room by its code, and nothing else. The menus lead to CreateOrJoinUi instead.
class JoinRoomUi final : public RoomCodeForm {
public:
    JoinRoomUi() : RoomCodeForm(ScreenType::JoinRoom) {}

    void OpenScreen() override;
    void OnClick_JoinRoom();

private:
    void OnJoinRoomSuccess();
    void OnJoinRoomFailed();
};

}  // namespace pellamora
