/*
 * Describes the board match and its chat as JSON, read afresh from the live map and players at
 * each call. WatchMatch, called after each frame, copies the description once the match has ended.
 * DescribeMatch prefers the live board and falls back on that copy when the map is gone, so a
 * result can still be read afterwards.
 */
#include "drive/match_state.h"

#include "board/dice/dice.h"
#include "board/map/map_service.h"
#include "board/match.h"
#include "board/obstacles/move_to_obstacle.h"
#include "board/piece/player.h"
#include "board/players/player_service.h"
#include "board/turn/check_player_status.h"
#include "core/locator.h"
#include "ui/match/player_hud.h"

namespace pellamora::drive {
namespace {

/// A match that has ended, and the scene that it was played in.
struct {  // NOLINT(bugprone-exception-escape): an empty Json and handle throw nothing at start-up
    Handle<Scene> scene;
    Json state;
} ended;

const Map* LoadedMap() {
    return Locator::MapService ? Locator::MapService->GetMap() : nullptr;
}

Json DescribePiece(const Player& player) {
    // The colour is the object's name up to the first bracket: Red(Clone) gives Red, and a name
    // without one is kept whole.
    const std::string& avatar = player.AvatarObj->name;
    return {{"id", player.PlayerData.PlayerId},
            {"name", player.PlayerData.PlayerName},
            {"colour", avatar.substr(0, avatar.find('('))},
            {"cell", player.PlayerData.CurrentBlockNumber}};
}

Json DescribeObstacles(const Map& map) {
    Json obstacles = Json::array();
    for (const auto& block : map.Blocks()) {
        if (const IMoveToObstacle* obstacle = block->MoveToObstacle()) {
            obstacles.push_back({{"kind", obstacle->Kind()},
                                 {"from", block->BlockNumber()},
                                 {"to", obstacle->EndBlockIndex()}});
        }
    }
    return obstacles;
}

Json Describe(const Map& map) {
    const IPlayerService& players = *Locator::PlayerService;
    // Winner and roll start as null and are filled in by the loop below; the turn is null until a
    // player with an id above 0 has it.
    Json match{{"board", map.Object().OwnScene().Name()},
               {"goal", map.MapData.WinningBlockNumber},
               {"turn", players.CurrentPlayerId > 0 ? Json(players.CurrentPlayerId) : Json()},
               {"winner", nullptr},
               {"roll", nullptr},
               {"pieces", Json::array()},
               {"obstacles", DescribeObstacles(map)}};
    for (const Handle<Player>& player : players.PlayerList) {
        // Handles in the list can be empty, and those are left out.
        if (!player) continue;
        match["pieces"].push_back(DescribePiece(*player));
        if (CheckPlayerStatus::gameCompleted && player->PlayerData.HasPlayerWon()) {
            match["winner"] = player->PlayerData.PlayerId;
        }
        // Only a roll that a player's own dice now show counts. If several show one, the last in
        // the list wins.
        if (const auto roll = player->PlayerHud ? player->PlayerHud->Dice->ShownRoll() : std::nullopt) {
            match["roll"] = *roll;
        }
    }
    return match;
}

}  // namespace

Json DescribeChat() {
    Json bubbles = Json::array();
    if (!LoadedMap()) return bubbles;
    for (const Handle<Player>& player : Locator::PlayerService->PlayerList) {
        if (!player || !player->PlayerHud) continue;
        for (const GameObject* bubble : player->PlayerHud->chattingContainer->Children()) {
            Json shown{{"at", player->PlayerData.PlayerId}};
            if (const Text* text = bubble->GetInChildren<Text>()) {
                shown["phrase"] = text->text;
            } else if (const Image* picture = bubble->GetInChildren<Image>()) {
                const std::string& name = picture->sprite.Name();
                // Keeps what follows the first slash. Without a slash, npos + 1 wraps round to 0
                // and the whole name stays.
                shown["emoji"] = name.substr(name.find('/') + 1);
            }
            bubbles.push_back(shown);
        }
    }
    return bubbles;
}

Json DescribeMatch() {
    if (const Map* map = LoadedMap()) return Describe(*map);
    // The copy counts only as long as the handle to its scene holds; after that there is no match
    // to describe.
    return ended.scene ? ended.state : Json();
}

void WatchMatch() {
    const Map* map = LoadedMap();
    if (map && (CheckPlayerStatus::gameCompleted || CheckPlayerStatus::gameOver)) {
        // Written anew in each frame that still has the map and the flag, so the copy holds the
        // last state seen.
        ended = {Scenes().Loaded(kGameplayScene), Describe(*map)};
    }
}

}  // namespace pellamora::drive
