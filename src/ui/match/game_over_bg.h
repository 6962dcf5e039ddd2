#pragma once

#include <string>
#include <string_view>

#include "core/game_types.h"
#include "core/prelude.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/text.h"

namespace pellamora {

/// The full-screen result behind the game-over buttons. Template "GameOverBg".
class GameOverBg final : public Component {
public:
    /// As on PopupGameOver.
    std::string PlayerColor;
    std::string IsGameCompleted;

    Handle<GameObject> panelBg;
    Handle<Text> title;
    Handle<ClipPlayer> victoryObject;
    /// On a plate of its own.
    Handle<Text> GameStatusText;

    /// The name and the colour count only for a match that ended early.
    void Initailze(std::string_view playerLeftName, std::string_view mapName, AvatarColor avatarColor);
    void ShowStatus();
};

}  // namespace pellamora
