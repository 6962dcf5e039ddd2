/*
 * Runs a bare engine for a test in fixed frames and collects the console's lines as plain text.
 */
#include "support/engine/engine_test.h"

#include "engine/input/input.h"

namespace testing_support {

using namespace engine;

std::string SourceAssetsFolder() {
    return PELLAMORA_SOURCE_ASSETS;
}

EngineTest::EngineTest() : engine({.assetsFolder = SourceAssetsFolder(), .dataFolder = folder.Path()}) {
    console::Redirect([this](Severity severity, std::string_view line) {
        log.push_back(std::string(Prefix(severity)) + console::Render(line, /*withColours=*/false));
    });
}

EngineTest::~EngineTest() {
    // The receiver points at this fixture, so it is dropped before log and the other members are
    // destroyed.
    console::Redirect({});
}

void EngineTest::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) engine.Step(kFrameSeconds);
}

void EngineTest::Seconds(double seconds) {
    // Rounds to the nearest whole frame: 0.5 seconds at 60 frames a second makes 30 steps.
    Frames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

void EngineTest::Tap(Vec2 pixel) {
    Input().Report(input::PointerMoved{pixel});
    Input().Report(input::PointerButton{.down = true});
    Input().Report(input::PointerButton{.down = false});
    Frames(2);
}

GameObject& EngineTest::NewObject(std::string name) {
    return Scenes().Active().AddObject(std::move(name));
}

}  // namespace testing_support
