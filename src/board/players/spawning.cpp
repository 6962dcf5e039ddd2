/*
 * Instantiates the templates for pieces, avatars, panels, camera and background, and wires each to
 * its piece where it belongs to one. What an avatar or background looks like depends on the map
 * name, so the board must be loaded before those are made. A piece has to exist before its avatar,
 * which becomes its child, and before its panel.
 */
#include "board/players/spawning.h"

#include <map>

#include "board/camera/level_background.h"
#include "board/camera/player_camera.h"
#include "board/map/map.h"
#include "board/match.h"
#include "board/piece/player.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "ui/match/player_hud.h"

namespace pellamora {
namespace {

constexpr float kEgyptLift = 0.35f;
constexpr float kEgyptGrowth = 0.15f;

// The template must carry a T on its own object, because the result is dereferenced unchecked.
template <class T>
T& Spawn(std::string_view path) {
    return *Templates().Instantiate(path).Get<T>();
}

}  // namespace

// Names and results are views of string literals, so a result stays valid after the call. A map
// that is not listed gets "Dummy".
std::string_view BackgroundOf(std::string_view mapName) {
    static const std::map<std::string_view, std::string_view> kBackgrounds{{"JungleTheme", "Jungle"},
                                                                           {"SnowTheme", "Snow"},
                                                                           {"EgyptTheme", "Egypt"},
                                                                           {"BasicTheme", "Valley"},
                                                                           {"ChristmasTheme", "Christmas"}};
    const auto found = kBackgrounds.find(mapName);
    return found == kBackgrounds.end() ? "Dummy" : found->second;
}

Player& SpawnPiece(int playerId, bool isAi) {
    auto& player = Spawn<Player>("Player");
    player.Object().name = fmt::format("{} - {}", isAi ? "Computer" : "Player", playerId);
    player.Initialize(playerId, isAi);
    return player;
}

// The template path is the map name and the colour's name, so each map needs a template for every
// colour it may be asked for.
void SpawnAvatar(Player& player, AvatarColor color) {
    const std::string& mapName = MatchMap().MapData.MapName;
    GameObject& avatar =
        Templates().Instantiate(fmt::format("{}/{}", mapName, NameOf(color)), &player.Object());
    FitAvatar(player, avatar, player.PlayerData.AvatarOffset, player.PlayerData.AvatarScale);
}

// On a map with "Egypt" anywhere in its name, an offset of 0.1 and a scale of 0.5 become 0.45 and
// 0.65. The additions are fixed amounts, not factors, so a small avatar grows by a larger share
// than a big one.
void FitAvatar(Player& player, GameObject& avatar, float offset, float scale) {
    avatar.transform.position = {0, offset, 0};
    avatar.transform.scale = Vec2(scale);
    if (MatchMap().MapData.MapName.find("Egypt") != std::string::npos) {
        avatar.transform.position.y += kEgyptLift;
        avatar.transform.scale += kEgyptGrowth;
    }
    // From here on the piece's animation and turn indicator are those of this avatar, so fitting
    // another one replaces all three. The indicator is stopped last, once the new one is in place.
    player.AvatarObj = avatar;
    player.Animator = avatar.GetInChildren<Animator>();
    player.PlayerTurnIndicator = avatar.GetInChildren<ClipPlayer>();
    player.StopIndicateTurn();
}

void SpawnPlayerHud(Player& player, int slot) {
    player.PlayerHud = Spawn<PlayerHud>("PlayerHud");
    player.PlayerHud->Initialize(player, slot);
}

PlayerCamera& SpawnCamera() {
    auto& camera = Spawn<PlayerCamera>("PlayerCamera");
    camera.Setup();
    return camera;
}

LevelBackground& SpawnBackground() {
    const std::string_view theme = BackgroundOf(MatchMap().MapData.MapName);
    return Spawn<LevelBackground>(fmt::format("Backgrounds/Background{}", theme));
}

}  // namespace pellamora
