/*
 * Builds the pages for a public match, a match against the computer and the search for players.
 * Each puts its screen component on the root first, then stores in the screen's fields the widgets
 * that the screen needs later, such as the name field or the search lines.
 */
#include "online/lobby/online_ui.h"
#include "online/lobby/searching_transition_ui.h"
#include "online/lobby/views/lobby_views.h"
#include "ui/menus/views/scenery.h"
#include "ui/menus/views/setup_widgets.h"

namespace pellamora::lobby {

using namespace kit;
using namespace menus;

void BuildOnline(GameObject& root) {
    auto& screen = root.Add<OnlineUi>();
    GameObject& panel = SetupPage(screen, Tr("Online"), kBlue, 1120);
    AvatarPreview(panel, screen, kTop, {0, -310});
    screen.nameInputField = NameField(panel, "Name", At(kTop, {0, -600}, {760, 130}));
    screen.nameInputField->valueChanged.Subscribe(
        screen, [&screen](const std::string&) { screen.UpdatePlayerName(); });
    Caption(panel, Tr("Your colour"), 715);
    ColorPicker(panel, screen, kTop, {0, -856});
    StartButton(panel).OnClick(screen, &OnlineUi::OnClick_StartGame);
}

void BuildBotMatch(GameObject& root) {
    auto& screen = root.Add<OnlineUi1>();
    ComputerMatchPage(screen, screen, Tr("Bot Match"), kPurple)
        .OnClick(screen, &OnlineUi1::OnClick_StartGame);
    screen.loadingImg = LoadingVeil(root);
}

void BuildSearching(GameObject& root) {
    auto& screen = root.Add<SearchingTransitionUi>();
    GameObject& panel = SetupPage(screen, Tr("Finding players"), kBlue, 1320);
    SearchedGlobe(panel, kTop, {0, -310});
    GameObject& lines = Column(panel, "Lines", At(kTop, {0, -820}, {800, 600}), 22);
    // One line for each avatar colour, however many players the room will take. Four lines of 132
    // with three gaps of 22 need 594 of the column's 600.
    for (int index = 0; index < std::ssize(kAvatarColors); ++index)
        screen.textMsg.emplace_back(SeatLine(lines, index, Sized({800, 132}), 50));
    screen.loadbar = HoppingPawns(panel, kBottom, {0, 130});
}

}  // namespace pellamora::lobby
