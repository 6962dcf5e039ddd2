/*
 * Turns launch options into engine settings and brings the game up on that engine, in an order
 * that later steps rely on. The options are stored before the device services are made from them,
 * and content is registered before the first scene is loaded by name.
 */
#include "app/application.h"

#include <chrono>
#include <filesystem>
#include <random>

#include "app/devices.h"
#include "core/locator.h"
#include "online/service/multiplayer.h"
#include "ui/text/string_table.h"

namespace pellamora {
namespace {

/// 2030-01-01. A driven run starts at a fixed time, so that it can be repeated to the letter.
constexpr double kDrivenStartTime = 1'893'456'000;

EngineSettings SettingsFor(const LaunchOptions& options) {
    std::error_code error;
    std::filesystem::create_directories(options.dataFolder, error);
    if (error)
        throw std::runtime_error(
            fmt::format("cannot use the data folder {}: {}", options.dataFolder, error.message()));

    const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
    // Only a driven run that also has a seed gets the fixed start time; a driven run without one
    // takes a random seed and the real clock.
    return {.assetsFolder = options.assetsFolder,
            .dataFolder = options.dataFolder,
            .screenSize = options.size.value_or(kDefaultWindowSize),
            .seed = options.seed ? *options.seed : std::random_device()(),
            .unixTimeAtStart = options.driven && options.seed ? kDrivenStartTime : now.count()};
}

}  // namespace

Application::Application(const LaunchOptions& options) : engine_(SettingsFor(options)) {
    Launch() = options;
    AppSettings();
    CurrentStrings();
    multiplayer_ = std::make_unique<MultiplayerHost>();
    devices_ = std::make_unique<device::Services>();
    InstallDesktopServices(*devices_);
    RegisterContent();
    Scenes().Load("FirstScene");
}

// The members go after this body, in reverse order of declaration: multiplayer_, devices_, then
// engine_, which is shut down by then but still exists.
Application::~Application() {
    engine_.Shutdown();
    Locator::ReleaseServices();
}

}  // namespace pellamora
