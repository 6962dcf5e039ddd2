#pragma once

#include <array>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "ui/framework/screen.h"

namespace pellamora {

class Player;

/// The bot match's way in: it seems to search for opponents, seats them one by one and uncovers the board.
class TransitionUi1 final : public CustomScreen {
public:
    struct Seat {
        Handle<GameObject> imageContainer;
        Handle<Image> avatar;
        /// Its first child holds the name.
        Handle<GameObject> namePanel;
    };

    /// The cover under the clip.
    Handle<Image> image;
    Handle<ClipPlayer> ctrl;
    /// The searching view.
    Handle<GameObject> bg, container, loadbar;
    std::array<Seat, 4> seats;

    TransitionUi1() : CustomScreen(ScreenType::Transition1) {}

    void OpenScreen() override;

private:
    Routine HandleTransitions();
    Routine SearchingTransition();
    Routine ShowPlayersJoined();
    void ChangeSprite(int playerNumber);

    std::vector<Handle<Player>> playerList_;
};

}  // namespace pellamora
