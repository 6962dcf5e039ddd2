/*
 * Seats the players of a local match and passes the turn round them. LoadPlayer builds one seat
 * after another, each with its piece, name, avatar and panel, while the camera and the background
 * come with the first piece alone. From then on PlayTurn hands the current piece to the game
 * service, whose OnTurnComplete leads through EndTurn to the next PlayTurn. CurrentPlayerId is the
 * shared state that says whose turn it is.
 */
#include "board/players/player_service_single_player.h"

#include "board/camera/level_background.h"
#include "board/camera/player_camera.h"
#include "board/match.h"
#include "board/piece/player.h"
#include "board/players/announce_winner.h"
#include "board/players/player_names.h"
#include "board/players/spawning.h"
#include "board/turn/game_service.h"
#include "core/locator.h"
#include "core/persistent_data.h"
#include "online/service/network_service.h"
#include "ui/text/localization.h"

namespace pellamora {
namespace {

bool IsPassAndPlay() {
    return Locator::GameSettings->GameMode == GameMode::PASS_AND_PLAY;
}

// In a bot match each name is drawn on its own, so two computers may get the same one. Elsewhere
// the number is added only with more than two seats, such as "COMPUTER 3" for seat 3 if that is
// the localized word.
std::string ComputerName(int id) {
    if (IsBotMatch()) {
        const std::vector<std::string>& names = PlayerNames::NamesArr();
        return names[Rng().Range(0, static_cast<int>(names.size()))];
    }
    const std::string name = LocalizationMain::Instance->GetString("COMPUTER");
    return Locator::GameSettings->MaxPlayerCount == 2 ? name : fmt::format("{} {}", name, id);
}

std::string HumanName(int id) {
    if (!IsPassAndPlay()) return Locator::NetworkService->PlayerName();
    // Seats count from 1 and the keys from 0; a seat with nothing stored gets an empty name.
    return Locator::PlayerPrefs->GetData<std::string>(PersistentDataType::kSeatNames.at(id - 1), "");
}

}  // namespace

PlayerServiceSinglePlayer::PlayerServiceSinglePlayer() {
    // Without a game service there are no turns to follow, and PlayTurn only logs an error.
    if (!Locator::GameService) return;
    Locator::GameService->OnTurnComplete.Subscribe(*this, &PlayerServiceSinglePlayer::EndTurn);
    Locator::GameService->OnGameComplete.Subscribe(*this, GameService_OnGameComplete);
}

Routine PlayerServiceSinglePlayer::LoadPlayer() {
    colors_.ReshuffleArray();
    PlayerList.clear();
    const GameSettings& settings = *Locator::GameSettings;
    for (int seat = 1; seat <= settings.MaxPlayerCount; ++seat) {
        // Computers take the last seats: with 4 players of whom 3 are computers, seat 1 is human
        // and seats 2 to 4 are not.
        const bool isAi = seat > settings.MaxPlayerCount - settings.MaxAiPlayerCount;
        Player& player = SpawnPiece(seat, isAi);
        PlayerList.emplace_back(player);
        SetPlayerName(player, isAi, seat);
        SpawnPlayerCamera(player);
        SpawnPlayerAvatar(player, seat);
        SpawnPlayerHud(player, seat);
        SpawnPlayerBackground(player);
        // InitPlayer sets the animation, so the avatar that brings the Animator has to be there
        // first.
        player.SwitchToInitialState();
        co_await NextFrame();
    }
    SpawnGameHud();
    Log(LogFilter::Gameplay, "Player Service Initialized");
}

void PlayerServiceSinglePlayer::SetPlayerName(Player& player, bool isAi, int id) {
    player.PlayerData.PlayerName = isAi ? ComputerName(id) : HumanName(id);
}

void PlayerServiceSinglePlayer::SpawnPlayerCamera(Player& player) {
    if (player.PlayerData.PlayerId == 1) player.PlayerCamera = SpawnCamera();
}

// In pass-and-play each seat has its own stored colour. Otherwise there is one chosen colour, and
// SeatColors, which counts seats from 0, deals the computers theirs around it.
void PlayerServiceSinglePlayer::SpawnPlayerAvatar(Player& player, int seat) {
    if (IsPassAndPlay()) return SpawnAvatar(player, GetAvatarColors(seat));

    const AvatarColor chosen =
        AvatarColorFrom(Locator::PlayerPrefs->GetData(PersistentDataType::PLAYERCOLOR, 0));
    player.PlayerData.AvatarColor = colors_.GetAvatarColor(player.PlayerData.UseAi, seat - 1, chosen);
    SpawnAvatar(player, player.PlayerData.AvatarColor);
}

// The colour is stored by name. A name that matches none of kAvatarColors falls back to the seat's
// usual colour, which for seat 2 is AvatarColorFrom(1).
AvatarColor PlayerServiceSinglePlayer::GetAvatarColors(int seat) {
    const AvatarColor usual = AvatarColorFrom(seat - 1);
    const std::string stored = Locator::PlayerPrefs->GetData(PersistentDataType::kSeatColors.at(seat - 1),
                                                             std::string(NameOf(usual)));
    const auto* named =
        std::ranges::find(kAvatarColors, stored, [](AvatarColor color) { return NameOf(color); });
    return named == kAvatarColors.end() ? usual : *named;
}

void PlayerServiceSinglePlayer::SpawnPlayerBackground(Player& player) {
    if (player.PlayerData.PlayerId != 1) return;
    player.LevelBackground = SpawnBackground();
    player.LevelBackground->Initialize(player);
}

void PlayerServiceSinglePlayer::SpawnGameHud() {
    if (!IsBotMatch()) Templates().Instantiate("GameHud");
}

// Ids start at 1, so id 1 is entry 0. The range check also covers the 0 that stands before the
// first turn.
Player* PlayerServiceSinglePlayer::GetPlayer() const {
    const bool seated = CurrentPlayerId >= 1 && CurrentPlayerId <= std::ssize(PlayerList);
    return seated ? PlayerList[CurrentPlayerId - 1].Get() : nullptr;
}

// With 4 players, 2 gives 3 and 4 wraps round to 1; the 0 before the first turn gives 1.
int PlayerServiceSinglePlayer::GetNextPlayerId() const {
    return CurrentPlayerId % Locator::GameSettings->MaxPlayerCount + 1;
}

void PlayerServiceSinglePlayer::PlayTurn(int playerId) {
    if (!Locator::GameService) return Log(LogFilter::Error, "There are no turns for this type of game");
    // Set before the turn is run, since PlayerMovement ignores a piece whose id is not the current
    // one.
    CurrentPlayerId = playerId;
    Player& player = CurrentPlayer();
    Locator::DebugSettings->DebugPause(player.PlayerData.CurrentBlockNumber);
    Locator::GameService->Execute(player);
}

// A repeat gives the same player another turn. Once gameplay has been left, the chain of turns
// stops here.
void PlayerServiceSinglePlayer::EndTurn(bool isRepeat) {
    if (IsInGameplay()) PlayTurn(isRepeat ? CurrentPlayerId : GetNextPlayerId());
}

void PlayerServiceSinglePlayer::GameService_OnGameComplete(Player& player) {
    AnnounceWinner(player);
}

}  // namespace pellamora
