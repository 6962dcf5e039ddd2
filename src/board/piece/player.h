#pragma once

#include <memory>

#include "board/piece/player_animation.h"
#include "board/piece/player_data.h"
#include "board/piece/player_input.h"

namespace engine {
class Animator;
class ClipPlayer;
}  // namespace engine

namespace pellamora {

class LevelBackground;
class PlayerCamera;
class PlayerDataUpdater;
class PlayerHud;
class PlayerMovement;
class PlayerObstacleCheck;
class PlayerOrientation;
class PlayerPlacement;
class PlayerState;
struct PlayerStateData;

/// One player's piece. It walks the cells of a roll, and knows nothing of whose turn it is.
class Player final : public Component {
public:
    explicit Player(pellamora::PlayerData data = {});
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player() override;

    pellamora::PlayerData PlayerData;
    pellamora::PlayerInput PlayerInput{PlayerData};
    const pellamora::PlayerAnimationData PlayerAnimationData;

    // The other components of its object, found by Initialize.
    Handle<pellamora::PlayerAnimation> PlayerAnimation;
    Handle<pellamora::PlayerOrientation> PlayerOrientation;
    Handle<pellamora::PlayerObstacleCheck> PlayerObstacleCheck;
    Handle<pellamora::PlayerMovement> PlayerMovement;
    Handle<pellamora::PlayerPlacement> PlayerPlacement;
    Handle<pellamora::PlayerDataUpdater> PlayerDataUpdater;

    // Set by the player service. In a local match only piece 1 has the camera and the background.
    Handle<pellamora::PlayerHud> PlayerHud;
    Handle<pellamora::PlayerCamera> PlayerCamera;
    Handle<pellamora::LevelBackground> LevelBackground;
    /// The first child, named after its colour: "Red(Clone)" and so on.
    Handle<GameObject> AvatarObj;
    Handle<engine::Animator> Animator;
    Handle<ClipPlayer> PlayerTurnIndicator;

    /// The board must be loaded.
    void Initialize(int playerId, bool useAi);
    /// Puts the piece on cell 0.
    void SwitchToInitialState();

    /// Ends when the piece has walked to the cell and met what waits there.
    Routine PlayTurn(int newBlockNumber, int diceRollNumber);
    /// False while it walks.
    bool IsTurnComplete() const { return isTurnComplete_; }

    /// Stands the piece on the cell at once, without meeting what waits there.
    void PutOn(int blockNumber);

    void WinningCheer();
    void IndicateTurn() { ShowTurnIndicator(true); }
    void StopIndicateTurn() { ShowTurnIndicator(false); }
    /// Takes down this piece's turn marks, its own and its HUD's, and stops its turn clock.
    void EndTurnDisplay();

protected:
    void OnDestroy() override;

private:
    Routine ChangeState(PlayerState& state);
    Routine StartTurn(int newBlockNumber, int diceRollNumber);
    Routine StepOnto(int blockNumber);
    void ShowTurnIndicator(bool shown);

    std::unique_ptr<PlayerStateData> playerStateData_;
    bool isTurnComplete_ = true;
};

}  // namespace pellamora
