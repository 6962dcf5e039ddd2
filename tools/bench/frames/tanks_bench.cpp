// The tank game, played by four computers: the frames of its shots and of its podium, and its pace undrawn.

#include <filesystem>

#include "app/devices.h"
#include "core/app_settings.h"
#include "device/device.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "frame_times.h"
#include "tankgame/play/add_delay.h"
#include "tankgame/play/game_controller.h"
#include "tankgame/play/game_variables.h"
#include "tankgame/screens/game_selection.h"
#include "tankgame/views/scenes.h"

namespace pellamora::Brastow {
namespace {

// The queries read statics of the game rather than members, so the object holds only what has to
// live as long as the game: the engine, its services and the frame times.
class ComputerGame {
public:
    ComputerGame(const ComputerGame&) = delete;
    ComputerGame& operator=(const ComputerGame&) = delete;
    ComputerGame() {
        console::SetEnabled(false);
        Launch() = {.dataFolder = Platform().DataFolder(), .driven = true};
        InstallDesktopServices(devices_);
        RegisterTankViews();
        GameSelection::game = "Quick4";
        GameSelection::isComputer = true;
        GameSelection::SetAiColor({kAllTeams.begin(), kAllTeams.end()});
        Scenes().Load(kGameplayScene);
        // These frames are drawn before the restart of the times, so that the first ones after
        // loading do not weigh on the figures.
        for (int frame = 0; frame < 60; ++frame) DrawnFrame();
        times_.Restart();
        AddDelay::Delay("aiTurn");
    }
    // The console's switch is global, so it is turned back on here for whatever runs next in the
    // process.
    ~ComputerGame() {
        engine_.Shutdown();
        console::SetEnabled(true);
    }

    static bool IsOver() { return GameController::winningTeam.has_value(); }
    static bool IsShooting() { return GameVariables::Instance->ShootCounter->IsActive(); }

    void Step() { engine_.Step(kFrameSeconds); }

    void DrawnFrame() { times_.DrawnFrame(engine_); }
    void ReportFrames(benchmark::State& state) { times_.Report(state); }

private:
    // Declared first, so it is built before the constructor's body loads a scene and destroyed
    // after the services and the times.
    Engine engine_{{.assetsFolder = PELLAMORA_SOURCE_ASSETS,
                    .dataFolder = std::filesystem::temp_directory_path(),
                    .screenSize = kScreen,
                    .seed = 1}};
    device::Services devices_;
    FrameTimes times_;
};

/// Each from the marker's first step until the next roll has been played.
void TankShots(benchmark::State& state) {
    ComputerGame game;
    for ([[maybe_unused]] auto shot : state) {
        while (!game.IsShooting() && !game.IsOver()) game.Step();
        while (game.IsShooting()) game.DrawnFrame();
        // If the game ends before another shot, both loops above fall through and the iteration
        // consists of these 180 frames alone.
        for (int frame = 0; frame < 180; ++frame) game.DrawnFrame();
    }
    game.ReportFrames(state);
}

void TankPodium(benchmark::State& state) {
    // The whole game is played undrawn before the measured loop begins, so only frames after the
    // win are timed.
    ComputerGame game;
    while (!game.IsOver()) game.Step();
    for ([[maybe_unused]] auto frame : state) game.DrawnFrame();
    game.ReportFrames(state);
}

void TankGameUndrawn(benchmark::State& state) {
    ComputerGame game;
    // One iteration is all that BENCHMARK asks for below: a second would find the game already
    // over and measure nothing.
    for ([[maybe_unused]] auto whole : state) {
        while (!game.IsOver()) game.Step();
    }
    // A rate is divided by the measured time, so 600 game seconds played in 3 are reported as 200.
    state.counters["game_seconds"] = benchmark::Counter(Time().Now(), benchmark::Counter::kIsRate);
}

BENCHMARK(TankShots)->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(TankPodium)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(TankGameUndrawn)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellamora::Brastow
