#pragma once

#include <array>

#include "engine/ui/button.h"
#include "online/lobby/room_code_form.h"
#include "ui/menus/player_updaters.h"

namespace pellamora {

/// The first screen of the friends' mode: give a name, then open a room or join one by its code.
class CreateOrJoinUi final : public RoomCodeForm {
public:
    /// The two halves, as `createtojoinchangescreen` and `buttons` count them.
    enum Half { kCreate = 0, kJoin = 1 };

    Handle<GameObject> subscreenCreate, subscreenJoin;
    std::array<Handle<Button>, 2> buttons;
    Handle<GameObject> panelNewUpdate;
    Handle<TextField> createNameInputField, joinNameInputField;

    CreateOrJoinUi() : RoomCodeForm(ScreenType::CreateOrJoin) {}

    void OpenScreen() override;
    void createtojoinchangescreen(int x);
    void UpdatePlayerName(const TextField& field);

    void OnClick_Create();
    void OnClick_Join();
    void Onclick_back() { OnClick_Back(); }
    void OnClick_NewUpdatePopup_Download();
    void OnClick_NewUpdatePopup_Close() { Onclick_back(); }

protected:
    void OnUpdate() override;

private:
    /// Shows the update panel if this build may no longer play online.
    bool RefuseOutdatedBuild();
    void ShowInvalidCode();
    void OnJoinRoomSuccess();
    void OnJoinRoomFailed();
    void OnConnected();
    void OnDisconnected();

    PlayerNameUpdater playerName_;
    /// The room that is being entered is one that this device asked for.
    bool create_ = false;
    int createAttempts_ = 0;
};

}  // namespace pellamora
