#pragma once

#include <optional>

#include "engine/ui/text_field.h"
#include "ui/menus/player_updaters.h"
#include "ui/menus/setup_screen.h"

namespace pellamora {

/// Sets up a match of two to four people on one device.
class PassAndPlayUi final : public SetupScreen {
public:
    static inline Event<> OnStartGame;

    PassAndPlayUi() : SetupScreen(ScreenType::PassAndPlay) {}

    Handle<GameObject> loadingImg;

    void OnClick_StartGame();
};

/// The name of one seat. The object's tag, "container1" to "container4", says which.
class ContainerPnP final : public Component {
public:
    Handle<TextField> nameInputField;

    /// Shows the seat's stored name, after storing one such as "Player 2" if it has none.
    void SetDefaultPlayerName();
    void UpdatePlayerName();
    void Onclick_avatarselect() { Object().SetActive(true); }

protected:
    void OnStart() override { SetDefaultPlayerName(); }

private:
    struct Seat {
        std::string_view key;
        std::string defaultName;
    };

    /// None outside pass and play, or with any other tag.
    std::optional<Seat> OwnSeat() const;

    PlayerNameUpdater playerName_;
};

}  // namespace pellamora
