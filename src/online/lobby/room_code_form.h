#pragma once

#include "engine/ui/text_field.h"
#include "ui/menus/setup_screen.h"

namespace pellamora {

/// A screen with a field for a room's code, and a line that says what is wrong with it.
class RoomCodeForm : public SetupScreen {
public:
    Handle<TextField> roomName;
    Handle<Text> codeInvalidText;

    void CloseScreen() override;

protected:
    using SetupScreen::SetupScreen;

    void OnUpdate() override;

    void JoinTypedRoom();
    /// Shows `message` for two seconds, and then calls `afterwards`.
    void ShowCodeError(std::string message, std::function<void()> afterwards = {});

private:
    RoutineHandle errorShown_;
};

}  // namespace pellamora
