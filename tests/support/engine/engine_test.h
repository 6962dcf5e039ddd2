#pragma once

#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "support/engine/temp_folder.h"

namespace testing_support {

std::string SourceAssetsFolder();

/// A bare engine at 540x960 with the game's assets and an empty scene.
// The framework makes fixtures uncopyable and their destructors virtual.
// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor,cppcoreguidelines-special-member-functions)
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrameSeconds = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    void Frames(int count = 1);
    void Seconds(double seconds);
    /// At a screen pixel.
    void Tap(engine::Vec2 pixel);
    static engine::GameObject& NewObject(std::string name = "Object");

    TempFolder folder;
    /// The console's lines, without tags, after "Warning: " or "Error: " where due.
    std::vector<std::string> log;
    engine::Engine engine;
};

}  // namespace testing_support
