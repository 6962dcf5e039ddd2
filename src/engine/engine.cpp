/*
 * Builds the subsystems, runs them through each frame in a fixed order, draws the visible
 * renderers and takes everything down again. The caller drives it all: Step moves the state on,
 * and Draw paints that state without advancing time. A pause cuts Step short before input is taken
 * in. Shutdown works once, whether it is called or left to the destructor.
 */
#include "engine/engine.h"

#include "engine/animation/tween.h"
#include "engine/audio/mixer.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/display_list.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/storage/assets.h"
#include "engine/storage/preferences.h"
#include "engine/ui/pointer_router.h"

namespace engine {

// Members are built from top to bottom and destroyed in reverse, so the parts above a member are
// alive during its whole life. Keep that in mind when reordering them.
struct Engine::Subsystems {
    explicit Subsystems(const EngineSettings& settings)
        : clock(settings.unixTimeAtStart),
          platform(settings.dataFolder, settings.screenSize),
          preferences(settings.dataFolder + "/preferences.json") {}

    Clock clock;
    PlatformState platform;
    Preferences preferences;
    Mixer mixer;
    InputState input;
    PointerRouter pointer;
    Scheduler scheduler;
    TweenRunner tweens;
    TemplateLibrary templates;
    SceneManager scenes;
    Painter painter;
};

Engine::Engine(const EngineSettings& settings) : parts_(std::make_unique<Subsystems>(settings)) {
    assets::SetFolder(settings.assetsFolder);
    SeedGenerators(settings.seed);
}

Engine::~Engine() {
    // Runs while parts_ still exists, as the quitting handlers and the objects being destroyed may
    // reach the subsystems.
    Shutdown();
}

void Engine::Step(float seconds) {
    Subsystems& parts = *parts_;
    // These two stand before the pause check, so they go on in paused frames.
    parts.preferences.SaveWhenDue(seconds);
    parts.mixer.Poll();
    // Input is not taken in either, so reports made during a pause wait in the queue until the
    // first frame after it.
    if (parts.platform.isPaused) return parts.clock.Skip(seconds);

    parts.clock.BeginFrame(seconds);
    parts.input.BeginFrame();
    parts.platform.frameBegan.Raise();
    parts.pointer.RunFrame();

    parts.scenes.StartNewComponents();
    parts.scenes.Update();
    parts.scheduler.RunFrame();
    parts.tweens.RunFrame();
    parts.scenes.LateUpdate();

    parts.scenes.ApplyChanges();
    // A second round, for components that came into being during the updates or the scene changes
    // above.
    parts.scenes.StartNewComponents();
    parts.scenes.DestroyDoomed();
}

std::vector<Rect> Engine::Draw(const FrameBuffer& target) {
    return Draw(target, /*alwaysSharp=*/false);
}

std::size_t Engine::CachedPictureBytes() const {
    return parts_->painter.CachedBytes();
}

Screenshot Engine::TakeScreenshot() {
    Screenshot shot(parts_->platform.ScreenSize());
    Draw(shot.Buffer(), /*alwaysSharp=*/true);
    return shot;
}

std::vector<Rect> Engine::Draw(const FrameBuffer& target, bool alwaysSharp) {
    Painter& painter = parts_->painter;
    const Camera* camera = Camera::Main();
    painter.Begin(target, camera ? camera->background : kBlack, alwaysSharp);
    for (const DisplayItem& item : BuildDisplayList()) {
        Renderer* renderer = item.visual->AsRenderer();
        if (!renderer || !renderer->visible || item.at.opacity <= 0) continue;
        painter.SetClip(item.at.clip);
        // Clip and world flag are set for each item that is drawn, so neither carries over from
        // the one before.
        painter.SetInWorld(item.at.pixel != 1);
        renderer->Draw(painter, item.at);
    }
    return painter.End();
}

void Engine::SetPaused(bool paused) {
    Subsystems& parts = *parts_;
    // A call that changes nothing ends here, so the mixer, the scenes and pauseChanged hear only
    // of real changes.
    if (std::exchange(parts.platform.isPaused, paused) == paused) return;
    parts.mixer.SetPaused(paused);
    parts.scenes.NotifyPause(paused);
    parts.platform.pauseChanged.Raise(paused);
    if (paused) parts.preferences.Save();
}

void Engine::Shutdown() {
    // The flag is set before the handlers run, so a handler of quitting that calls this again
    // returns at once.
    if (std::exchange(shutDown_, true)) return;
    parts_->platform.quitting.Raise();
    parts_->scenes.DestroyEverything();
    // Saved last, to include what the handlers and the destroyed objects have written.
    parts_->preferences.Save();
}

}  // namespace engine
