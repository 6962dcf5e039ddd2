// The steps that put a match's pieces and their company into the scene, locally and online.
#pragma once

#include <string_view>

#include "core/game_types.h"

namespace engine {
class GameObject;
}

namespace pellamora {

class LevelBackground;
class Player;
class PlayerCamera;

/// A piece with its id, and as yet without a name or an avatar.
Player& SpawnPiece(int playerId, bool isAi);
/// The board's character in that colour.
void SpawnAvatar(Player& player, AvatarColor color);
/// Sizes and places an avatar that is already the piece's child, and makes it the piece's own.
void FitAvatar(Player& player, engine::GameObject& avatar, float offset, float scale);
/// `slot` is what PlayerHud::Initialize takes.
void SpawnPlayerHud(Player& player, int slot);
/// Already set up for the board.
PlayerCamera& SpawnCamera();
/// The name of the "Backgrounds/" template that a board's map name selects.
std::string_view BackgroundOf(std::string_view mapName);
LevelBackground& SpawnBackground();

}  // namespace pellamora
