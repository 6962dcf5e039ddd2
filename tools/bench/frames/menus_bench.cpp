// The home screen and the menus, each from the tap that opens it until it has stood for five seconds.

#include <filesystem>

#include "core/locator.h"
#include "drive/driver.h"
#include "frame_times.h"
#include "ui/framework/ui_service.h"

namespace pellamora {
namespace {

/// On the home screen. A process can hold the app only once, so the cases share it.
drive::Driver& AppAtHome() {
    static drive::Driver app({.dataFolder = std::filesystem::temp_directory_path() / "pellamora-menus-bench",
                              .assetsFolder = PELLAMORA_SOURCE_ASSETS,
                              .seed = 1,
                              .size = kScreen,
                              .driven = true});
    if (Locator::UiService) {
        Locator::UiService->Reset();
        Scenes().Load("FirstScene");
    }
    for (const char* command : {"pref string AgreedPrivacy yes", "pref int FirstPlay_TutorialSceneLoad 1",
                                "step 4", "step 6", "tap CloseAd", "tap ClosePromotion"})
        app.Execute(command);
    return app;
}

void MenuFrames(benchmark::State& state, const std::vector<std::string>& taps) {
    drive::Driver& app = AppAtHome();
    for (const std::string& id : taps) {
        if (app.Execute("tap " + id).contains("error"))
            return state.SkipWithError(("cannot tap " + id).c_str());
    }
    FrameTimes times;
    for ([[maybe_unused]] auto frame : state) times.DrawnFrame(app.GetEngine());
    times.Report(state);
}

void FiveSeconds(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(300)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(MenuFrames, Home, {})->Apply(FiveSeconds);
BENCHMARK_CAPTURE(MenuFrames, MainMenu, {"Play"})->Apply(FiveSeconds);
BENCHMARK_CAPTURE(MenuFrames, Boards, {"Play", "VsComputer"})->Apply(FiveSeconds);
BENCHMARK_CAPTURE(MenuFrames, Theme, {"Play", "VsComputer", "Theme:Snow"})->Apply(FiveSeconds);
BENCHMARK_CAPTURE(MenuFrames, SetUp, {"Play", "VsComputer", "Board:BasicTheme"})->Apply(FiveSeconds);

}  // namespace
}  // namespace pellamora
