#pragma once

#include <string>

#include "engine/ui/button.h"
#include "ui/framework/popup.h"

namespace pellamora {

class GameOverBg;

/// Ends a match on screen: cheers the winner, takes the board down, shows the result and the ways on.
class PopupGameOver final : public Popup {
public:
    // Whoever ends a match writes these three on StoredTemplate(), and then shows the popup.

    /// The winner's name, or why the match ended.
    std::string GameStatusText;
    /// The name of the winner's avatar object, such as "Red(Clone)".
    std::string PlayerColor;
    /// "true" for a win, "false" for a match that ended early.
    std::string IsGameCompleted;

    Handle<Button> mainMenuBtn;
    Handle<Button> InstaBtn;
    Handle<Button> replayBtn;
    Handle<Button> homeBtn;

    PopupGameOver() : Popup(PopupType::GameOver) {}

    static PopupGameOver& StoredTemplate();
    /// Shows the popup now or, if another one is open, as soon as that has closed.
    static void ShowWhenFree();

    void TakeSettingsFrom(const Popup& storedTemplate) override;
    void ShowPopup() override;
    void ClosePopup() override;

    /// To the choice of a board.
    void OnClick_Ok();
    /// To the main menu.
    void OnClick_Home();
    void OnClick_Replay();
    void OpenInsta();

protected:
    void OnUpdate() override;

private:
    Routine WaitForGameOverAnimations();
    Routine HandleSounds();
    void ShowResult();
    void ShowButtons();

    Handle<GameOverBg> gameOver_;
};

}  // namespace pellamora
