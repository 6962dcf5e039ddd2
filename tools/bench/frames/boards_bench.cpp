// Every board: the time until its first frame is drawn, and a frame while the view scrolls over it.

#include <filesystem>

#include <benchmark/benchmark.h>

#include "board/map/board_file.h"
#include "board/map/map.h"
#include "board/map/views/map_views.h"
#include "board/players/spawning.h"
#include "engine/render/camera.h"
#include "engine/storage/assets.h"
#include "frame_times.h"

namespace pellamora {
namespace {

class BoardOnScreen {
public:
    BoardOnScreen(const std::string& board, const std::string& background) {
        RegisterMapViews();
        Scenes().Load(board, LoadMode::Additive);
        engine_.Step(kFrameSeconds);
        Templates().Instantiate("Backgrounds/Background" + background);
        // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): the board is loaded by now.
        size_ = Scenes().FindComponent<Map>()->MapData.WorldSize;
        camera_ = Scenes().Active().AddObject("Camera").Add<Camera>(size_.x / Camera::Aspect() / 2);
    }

    /// Up the board and down again.
    void Frame() {
        const float reach = std::max(0.0f, size_.y / 2 - camera_->orthographicSize);
        camera_->Object().transform.position.y =
            size_.y / 2 - reach * static_cast<float>(std::cos(Time().Now()));
        engine_.Step(kFrameSeconds);
        engine_.Draw(screen_.Buffer());
    }

private:
    Engine engine_{{.assetsFolder = PELLAMORA_SOURCE_ASSETS,
                    .dataFolder = std::filesystem::temp_directory_path(),
                    .screenSize = kScreen}};
    Screenshot screen_{kScreen};
    Handle<Camera> camera_;
    Vec2 size_;
};

void LoadBoardOnScreen(benchmark::State& state, const std::string& board, const std::string& background) {
    for ([[maybe_unused]] auto load : state) BoardOnScreen(board, background).Frame();
}

void ScrollBoard(benchmark::State& state, const std::string& board, const std::string& background) {
    BoardOnScreen view(board, background);
    view.Frame();
    for ([[maybe_unused]] auto frame : state) view.Frame();
}

const bool kRegistered = [] {
    engine::assets::SetFolder(PELLAMORA_SOURCE_ASSETS);
    for (const std::string& board : BoardNames()) {
        const std::string background(BackgroundOf(LoadBoard(board).mapName));
        // Once only: a second load would find the drawings parsed. Run one board a process for a cold load.
        benchmark::RegisterBenchmark(("LoadBoard/" + board).c_str(), LoadBoardOnScreen, board, background)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ScrollBoard/" + board).c_str(), ScrollBoard, board, background)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace pellamora
