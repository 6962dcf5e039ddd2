/*
 * Builds the dialogs for trouble with the connection or a lack of players, one function for each.
 * A builder puts the popup's component on the root and the visible parts on the panel that Notice
 * returns. The foot of the panel shows what is asked of the player: hopping pawns where there is
 * only waiting, buttons where an answer is needed. RegisterConnectionPopups ties the builders to
 * their template paths.
 */
#include "online/lobby/connection_popups.h"
#include "online/lobby/popup_reconnecting.h"
#include "online/lobby/views/lobby_views.h"

namespace pellamora::lobby {
namespace {

using namespace kit;

// Takes any popup that derives from NoticePopup, since the click is bound to the handler of that
// base.
void AddOk(GameObject& panel, NoticePopup& popup) {
    Clicking(TextButton(panel, "Ok", Tr("OK"), "check", NoticeButton(0, 420)))
        .OnClick(popup, &NoticePopup::OnClick_OK);
}

void BuildWaiting(GameObject& root) {
    root.Add<PopupWaiting>();
    GameObject& panel = Notice(root, Tr("Connecting…"), kBlue, "online/signal", Tr("Just a moment, please."));
    HoppingPawns(panel, kBottom, {0, 170});
}

void BuildReconnecting(GameObject& root) {
    root.Add<PopupReconnecting>();
    GameObject& panel = Notice(root, Tr("Reconnecting…"), kOrange, "online/unplugged",
                               Tr("The connection dropped. We are trying to get it back."));
    HoppingPawns(panel, kBottom, {0, 170});
}

void BuildNetworkDisconnect(GameObject& root) {
    GameObject& panel = Notice(root, Tr("No connection"), kRed, "online/unplugged",
                               Tr("Please check your internet and try again."));
    AddOk(panel, root.Add<PopupNetworkDisconnect>());
}

void BuildInActive(GameObject& root) {
    GameObject& panel = Notice(root, Tr("Time ran out"), kPurple, "online/alarm",
                               Tr("You missed too many turns, so the match went on without you."));
    AddOk(panel, root.Add<PopupInActive>());
}

void BuildOpponentLeft(GameObject& root) {
    GameObject& panel =
        Notice(root, Tr("All alone"), kTeal, "online/door", Tr("The other players have left the match."));
    AddOk(panel, root.Add<PopupOpponentLeft>());
}

void BuildNoPlayers(GameObject& root) {
    auto& popup = root.Add<PopupNoPlayers>();
    GameObject& panel = Notice(root, Tr("No players found"), kBlue, "match/globe",
                               Tr("Nobody is free to play right now. Search again?"));
    Picture(panel, "match/magnifier", At(kTop, {110, -340}, {190, 190}));
    // The two offsets lie 380 apart and each button is 350 wide, which leaves 30 between them.
    Clicking(TextButton(panel, "No", Tr("No"), "close", NoticeButton(-190, 350), kRed))
        .OnClick(popup, &PopupNoPlayers::OnClick_No);
    Clicking(TextButton(panel, "Yes", Tr("Yes"), "search", NoticeButton(190, 350)))
        .OnClick(popup, &PopupNoPlayers::OnClick_Yes);
}

}  // namespace

// The builders are in an unnamed namespace, so other files reach them only through these paths. A
// new popup needs a line here as well as its builder.
void RegisterConnectionPopups() {
    Templates().Register("UI/Popups/Waiting", BuildWaiting);
    Templates().Register("UI/Popups/Reconnecting", BuildReconnecting);
    Templates().Register("UI/Popups/NetworkDisconnect", BuildNetworkDisconnect);
    Templates().Register("UI/Popups/InActive", BuildInActive);
    Templates().Register("UI/Popups/OpponentLeft", BuildOpponentLeft);
    Templates().Register("UI/Popups/NoPlayers", BuildNoPlayers);
}

}  // namespace pellamora::lobby
