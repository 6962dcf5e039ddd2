#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "ui/menus/setup_screen.h"

namespace pellamora {

/// Lists the players of a public room while it fills, and closes two seconds after the room has.
class SearchingTransitionUi final : public SetupScreen {
public:
    /// A line is the parent of its text, and begins hidden.
    std::vector<Handle<Text>> textMsg;
    Handle<GameObject> loadbar;

    SearchingTransitionUi() : SetupScreen(ScreenType::SearchingTransition) {}

    void OpenScreen() override;
    void Close() { CloseScreen(); }
    /// For a search with a time limit: after 15 seconds without a room, offers a new one.
    Routine TimeOut();

protected:
    void GoBack() override;

private:
    void ShowPlayersAlreadyJoined();
    void ShowReady(const std::string& name);
    void OnOtherPlayerEnter(const std::string& name);
    void OnOtherPlayerLeave(const std::string& name);
    void OnDisconnected();
    Routine LoadGameScene();
};

}  // namespace pellamora
