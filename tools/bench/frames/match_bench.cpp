// A four-player match against the computer in the whole app, from the close of its transition to its result.

#include <filesystem>

#include "app/application.h"
#include "board/dice/dice.h"
#include "board/piece/player.h"
#include "board/players/player_service.h"
#include "board/turn/check_player_status.h"
#include "core/game_state.h"
#include "core/locator.h"
#include "engine/storage/preferences.h"
#include "frame_times.h"
#include "ui/framework/ui_service.h"
#include "ui/match/player_hud.h"

namespace pellamora {
namespace {

constexpr int kFramesOfTheResult = 8 * 60;

class MatchApp {
public:
    MatchApp() {
        Prefs().DeleteAll();
        Prefs().SetInt("FirstPlay_TutorialSceneLoad", 2);
        while (!Locator::GameSettings) Step();
        console::SetEnabled(false);
        Locator::GameSettings->MaxPlayerCount = 4;
        Locator::GameSettings->MaxAiPlayerCount = 3;
    }

    FrameTimes times;

    void Start(const std::string& board) {
        Locator::GameSettings->MapToLoad = board;
        Locator::GameStateMananger->SwitchGameState(*Locator::GameStateProvider->GameState_LoadSinglePlayer);
        do DrawnFrame();
        while (Locator::UiService->CurrentScreen());
        times.Restart();
    }

    static void TapOwnDice() {
        if (const Player* player = Locator::PlayerService->GetPlayer(); !player->PlayerData.UseAi) {
            player->PlayerHud->Dice->OnClick_DiceButton();
        }
    }

    void Step() { application_.GetEngine().Step(kFrameSeconds); }
    void DrawnFrame() { times.DrawnFrame(application_.GetEngine()); }

private:
    Application application_{{.dataFolder = std::filesystem::temp_directory_path() / "pellamora-bench",
                              .assetsFolder = PELLAMORA_SOURCE_ASSETS,
                              .seed = 1,
                              .size = kScreen,
                              .driven = true}};
};

void MatchFrames(benchmark::State& state, MatchApp& app, const std::string& board) {
    app.Start(board);
    for ([[maybe_unused]] auto match : state) {
        for (; !CheckPlayerStatus::gameCompleted; app.DrawnFrame()) app.TapOwnDice();
        for (int frame = 0; frame < kFramesOfTheResult; ++frame) app.DrawnFrame();
    }
    app.times.Report(state);
}

// The first turn is the player's: the board waits for a tap, with only its small motions going on.
void MatchWaitingForARoll(benchmark::State& state, MatchApp& app) {
    app.Start("JungleTheme");
    for (int frame = 0; frame < 3 * 60; ++frame) app.DrawnFrame();
    app.times.Restart();
    for ([[maybe_unused]] auto wait : state) {
        for (int frame = 0; frame < 10 * 60; ++frame) app.DrawnFrame();
    }
    app.times.Report(state);
}

void MatchUndrawn(benchmark::State& state, MatchApp& app) {
    app.Start("JungleTheme");
    const double start = Time().Now();
    for ([[maybe_unused]] auto match : state) {
        for (; !CheckPlayerStatus::gameCompleted; app.Step()) app.TapOwnDice();
    }
    state.counters["game_seconds"] = benchmark::Counter(Time().Now() - start, benchmark::Counter::kIsRate);
}

void RunOnce(const std::string& name, const std::function<void(benchmark::State&)>& run) {
    benchmark::RegisterBenchmark(name.c_str(), run)->Iterations(1)->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace pellamora

// A program of its own: a process holds the whole app only once, and no other engine beside it.
int main(int argc, char** argv) {
    using namespace pellamora;
    benchmark::Initialize(&argc, argv);
    MatchApp app;
    // --check N: every Nth frame is also drawn whole and compared, outside the timing.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--check") app.times.CheckEvery(std::stoul(argv[i + 1]));
    }
    RunOnce("MatchWaitingForARoll", [&app](auto& state) { MatchWaitingForARoll(state, app); });
    for (const std::string board : {"JungleTheme", "SnowTheme_RandomSnakes", "MegaTheme"}) {
        RunOnce("MatchFrames/" + board, [&app, board](auto& state) { MatchFrames(state, app, board); });
    }
    RunOnce("MatchUndrawn", [&app](auto& state) { MatchUndrawn(state, app); });
    benchmark::RunSpecifiedBenchmarks();
}
