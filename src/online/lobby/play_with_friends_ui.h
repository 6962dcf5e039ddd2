#pragma once

#include <array>

#include "device/share/share_sheet.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/menus/setup_screen.h"

namespace pellamora {

/// The friends' waiting room: shows the code and who has come, until the master starts or the room is full.
class PlayWithFriendsUi final : public SetupScreen {
public:
    static constexpr int kSlots = 4;

    static inline Event<> OnStartGame;
    /// The connection dropped here, so the reconnecting popup has a seat to take again.
    static inline bool wasRoomJoined = false;

    Handle<Text> codeText;
    Handle<Button> playButton, shareButton;
    /// The master's wait for a first guest, and the guests' wait for the master.
    Handle<GameObject> panelLoading, panelGuest;
    /// A slot's line is the parent of its text.
    std::array<Handle<Text>, kSlots> textPlayerNames;
    std::array<Handle<Image>, kSlots> imagePlayerStatus;
    /// Taken, and empty.
    std::array<Sprite, 2> spriteStatus;

    PlayWithFriendsUi() : SetupScreen(ScreenType::PlayWithFriends) {}

    void OpenScreen() override;
    void CloseScreen() override;

    void OnClick_Play();
    void OnClick_Share();
    void OnClick_WatsappShare();

    static void BackToMenu();
    /// Gives the seat up, and with it an attempt that is under way.
    static void StopRejoining();
    static int GetActivePlayerCountInCurrentRoom();
    static void ShareResultCallback(device::ShareResult result, const std::string& shareTarget);

protected:
    void OnUpdate() override;
    void OnDisable() override;
    void GoBack() override { BackToMenu(); }

private:
    Routine LoadGameScene();
    Routine WaitForFirstPlayerToJoin();
    void ShowJoinedPlayers();
    void DisableAllPlayers();
    /// Empty without a nickname.
    void ShowSlot(int slot, const std::string* nickname);
    void UpdateLoadingStatus();
    static void UpdatePlayerNumbers();
    void Share(std::string_view targetName, std::string target) const;

    void NetworkService_OnDisconnected();
    void OnDisconnected();
    void OnRejoined();
    void CallOffStart();

    bool hasGameStarted_ = false;
    /// The host picked the board while the connection was down, so the room has not heard of it.
    bool isBoardUnsent_ = false;
};

}  // namespace pellamora
