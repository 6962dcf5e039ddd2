#pragma once

#include <array>
#include <memory>

#include "tankgame/play/player.h"

namespace pellamora::Brastow {

// The state of the game in progress, and the component that builds it when the gameplay scene starts.
class GameVariables : public Component {
public:
    static inline Handle<GameVariables> Instance;

    static inline std::vector<ObjectRef> allPlayers;
    static inline Players allPlayerObjects;
    static inline Players bluePlayers, yellowPlayers, greenPlayers, redPlayers;
    static inline std::vector<ObjectRef> allBlocks;
    static inline std::vector<ObjectRef> indicatorsList;  // in the order of `teams`
    static inline Vec2 originalPlayerScale;
    // In turn order. A team that finishes leaves `teams` and stays in `startingTeams`.
    static inline std::vector<Team> teams{Team::Blue, Team::Yellow, Team::Green, Team::Red};
    static inline std::vector<Team> startingTeams;
    static inline std::array<int, 4> sixCounter{};
    static inline const std::vector<std::string> safeBlocks = SafeSquareNames();
    static inline int quickWinCount = 4;
    static inline bool isGameStarted = false;

    // The tanks waiting in each yard; the garage brings out the first.
    Players bluePlayersHome, yellowPlayersHome, greenPlayersHome, redPlayersHome;
    // The move in progress took a tank out of that yard.
    bool isBlueAtHome = false, isYellowAtHome = false, isGreenAtHome = false, isRedAtHome = false;
    std::vector<Block> AllBlockObjects;

    ObjectRef bluePHomeComing, yellowPHomeComing, greenPHomeComing, redPHomeComing;
    ObjectRef Blue_Flag, Yellow_Flag, Green_Flag, Red_Flag;
    std::vector<ObjectRef> allBlastObjects;
    ObjectRef ShootCounter, Explosion_Tank, BlackScreen, Bullet, Smoke;
    ObjectRef VictoryPanel, transitionPanel;
    ObjectRef backBtn;  // with the other buttons of its bar

    // Until its first frame the statics still hold the game before.
    bool IsBuilt() const { return built_; }

    static Players& PlayersOf(Team team);
    Players& YardOf(Team team);
    bool& IsAtHome(Team team);
    ObjectRef& GarageOf(Team team);
    ObjectRef& FlagOf(Team team);

    static GameObject* BlockNamed(std::string_view name);
    // Null for the yard and beyond the finish.
    static GameObject* BlockAt(Team team, int step);
    // Every tank as the rules see it, in the order of `allPlayerObjects`.
    static Position CurrentPosition();

    static void InitAllVariables();
    // Applies the line-up of the chosen game and takes the other colours off the board.
    static void RotateQuickGame();
    static void DestroyPlayerObjects();

    // The engine sound of a driving tank, repeated until it is stopped.
    void LoopSound();
    void StopSound();
    void SetVisibleTransition();

private:
    void OnCreate() override;
    void OnStart() override;

    void HideEffects();
    void CollectTanks();

    static inline std::vector<std::unique_ptr<Player>> records_;
    RoutineHandle soundRepeat_;
    bool built_ = false;
};

}  // namespace pellamora::Brastow
