#pragma once

// The components of the "Main" object, which is created once and lives as long as the process.

#include <string>

#include "core/game_types.h"
#include "core/logger.h"
#include "core/prelude.h"

namespace pellamora {

class Main final : public Component {
public:
    /// While this is set, its object looks after the time scale and Main leaves it alone.
    static inline Handle<const Tracked> timeScaleOwner;

    /// Builds the service registry.
    void Initialize();

protected:
    void OnUpdate() override;
};

/// The settings of the next or the current match.
class GameSettings final : public Component {
public:
    /// The time scale.
    float GameSpeed = 1;
    /// These two do not reach the logger, which keeps a mask of its own.
    bool IsLogEnabled = true;
    CLogger::LogFilter LogFilter = CLogger::kAllFilters;

    pellamora::GameMode GameMode = pellamora::GameMode::VS_COMPUTER;
    pellamora::GameType GameType = pellamora::GameType::SNL;
    /// The board's scene.
    std::string MapToLoad = "JungleTheme";
    std::string CustomRoomName;
    int MaxPlayerCount = 2;
    /// The computer plays the last seats.
    int MaxAiPlayerCount = 1;
};

class DebugSettings final : public Component {
public:
    /// Skips the menus.
    bool IsDebug = false;
    /// Above 0, every roll has this value.
    int DiceValue = 0;
    bool PauseBeforeDiceRoll = false;
    int PauseBlockNumber = 0;

    /// Breaks into the debugger from PauseBlockNumber on, if PauseBeforeDiceRoll is set.
    void DebugPause(int blockNumber) const;
};

/// Runs the routines of services, which are not components themselves.
class CoroutineInvoker final : public Component {};

/// Keeps its object across scene loads.
class DDOL final : public Component {
protected:
    void OnCreate() override { Object().KeepAcrossScenes(); }
};

void RegisterMainTemplate();

}  // namespace pellamora
