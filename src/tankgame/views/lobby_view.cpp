/*
 * Builds the three windows of online play and joins them to two components, a lobby and an
 * internet probe, that sit together on one object. BuildLobby creates the components first, as the
 * buttons bind to them, then stores each finished window in the component that uses it. After
 * that, a room size chosen on the mode panel goes to EnterOnline, and button presses go to the
 * lobby or the probe.
 */
#include "tankgame/views/lobby_view.h"

#include "tankgame/online/join_or_create_room.h"
#include "tankgame/screens/game_selection.h"
#include "tankgame/sound/ui_sound_controller.h"
#include "tankgame/views/board_view.h"
#include "ui/kit/widgets.h"

namespace pellamora::Brastow {
namespace {

using namespace kit;

// Above the mode panel, which stays behind the lobby.
constexpr Sorting kLobbySorting{layer::Popup, 2};

// Returns the same button, so a caller can chain its own OnClick behind the click sound.
Button& Clicking(Button& button) {
    button.OnClick(UISoundController::ButtonSound);
    return button;
}

GameObject& BuildRoomPanel(Scene& scene, JoinOrCreateRoom& lobby, VerifyInternet& probe) {
    GameObject& root = scene.AddObject("JoinOrCreateRoomPanel");
    GameObject& panel = Dialog(root, Tr("Play online"), {900, 1080}, kPurple, kLobbySorting);
    AddRig(panel, "Mascot", "tanks/hero", {0, 290}, 0, InfoOf(Team::Blue).word).transform.scale = Vec2(0.62f);
    Clicking(
        TextButton(panel, "QuickMatch", Tr("Quick match"), "search", At(kTop, {0, -440}, {700, 160}), kGreen))
        .OnClick(lobby, &JoinOrCreateRoom::JoinPublicRoom);
    Clicking(
        TextButton(panel, "CreateRoom", Tr("Private room"), "plus", At(kTop, {0, -620}, {700, 160}), kBlue))
        .OnClick(lobby, &JoinOrCreateRoom::CreatePrivateRoom);

    Label(panel, Tr("Have a code?"), At(kTop, {0, -750}, {700, 70}), Outlined(44, kPurple));
    // The field and the Join button share one row: 430 wide around -135 ends at 80, and 260 wide
    // around 230 starts at 100, which leaves a gap of 20.
    TextField& code = Field(panel, "RoomCode", Tr("Type the code"), At(kTop, {-135, -880}, {430, 144}));
    code.digitsOnly = true;
    code.characterLimit = 5;
    // The lobby gets the field itself, not its text, which the player has yet to type.
    lobby.privateRoomId = code;
    Clicking(TextButton(panel, "JoinRoom", Tr("Join"), "key", At(kTop, {230, -880}, {260, 144}), kOrange))
        .OnClick(lobby, &JoinOrCreateRoom::JoinPrivateRoom);
    // The panel is looked up at the press, because the probe gets its reference only after this
    // function has returned.
    Clicking(IconButton(panel, "Back", "close", At(kTopRight, {-20, 20}, {124, 136}), kRed))
        .OnClick([&probe] { probe.OnCrossBtnClick(probe.joinOrCreateRoomPanel.Get()); });
    return root;
}

GameObject& BuildWaitingPanel(Scene& scene, JoinOrCreateRoom& lobby) {
    GameObject& root = scene.AddObject("WaitingStatusPanel");
    // Order 3 puts this window above the room panel, which has 2 on the same layer.
    GameObject& panel = Dialog(root, Tr("Online"), {900, 1120}, kBlue, {layer::Popup, 3});
    AddRig(panel, "Mascot", "tanks/hero", {0, 340}, 0, InfoOf(Team::Green).word).transform.scale = Vec2(0.5f);
    // Starts blank; the lobby keeps the label so that the status can be filled in later.
    lobby.waitingStatusText = Label(panel, "", At(kCentre, {0, 60}, {780, 380}), Ink(44));
    lobby.shareBtn = Clicking(TextButton(panel, "Share", Tr("Share the code"), "share",
                                         At(kBottom, {0, 330}, {640, 150}), kGreen))
                         .OnClick(lobby, &JoinOrCreateRoom::OnShare)
                         .Object();
    lobby.ShareTxt =
        Label(panel, Tr("Friends type it under Join."), At(kBottom, {0, 228}, {760, 56}), Ink(34)).Object();
    lobby.closeBtn =
        Clicking(TextButton(panel, "Leave", Tr("Leave"), "exit", At(kBottom, {0, 105}, {420, 140}), kRed))
            .OnClick(lobby, &JoinOrCreateRoom::OnLeaveRoom)
            .Object();
    return root;
}

GameObject& BuildOfflinePopup(Scene& scene, VerifyInternet& probe) {
    GameObject& root = scene.AddObject("NoInternetPopUp");
    GameObject& panel = Dialog(root, Tr("No internet"), {880, 860}, kRed, kLobbySorting);
    AddRig(panel, "Mascot", "tanks/hero", {0, 150}, 0, InfoOf(Team::Red).word).transform.scale = Vec2(0.56f);
    Label(panel, Tr("Connect to the internet to play online."), At(kCentre, {0, -60}, {740, 150}), Ink(44));
    Clicking(TextButton(panel, "Ok", Tr("OK"), "check", At(kBottom, {0, 140}, {420, 150}))).OnClick([&probe] {
        probe.OnCrossBtnClick(probe.noInternetPopUp.Get());
    });
    return root;
}

}  // namespace

void BuildLobby(Scene& scene, GameSelection& modes) {
    GameObject& holder = scene.AddObject("Lobby");
    auto& probe = holder.Add<VerifyInternet>();
    auto& lobby = holder.Add<JoinOrCreateRoom>();
    probe.joinOrCreateRoomPanel = BuildRoomPanel(scene, lobby, probe);
    probe.noInternetPopUp = BuildOfflinePopup(scene, probe);
    lobby.waitingStatusPanel = BuildWaitingPanel(scene, lobby);
    // The lambda holds the lobby by reference, and Subscribe is given the lobby too, as the owner
    // of the subscription.
    modes.onlineGameChosen.Subscribe(lobby, [&lobby](int roomSize) { lobby.EnterOnline(roomSize); });
}

}  // namespace pellamora::Brastow
