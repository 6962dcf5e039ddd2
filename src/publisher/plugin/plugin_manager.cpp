/*
 * Keeps one plugin object that owns both promotion services, and starts their displays from the
 * canvases. The manager's OnCreate must have run before a canvas's OnStart, which reaches the
 * services through Instance. Close flags set on other threads are collected in OnUpdate and become
 * webViewClosed events on the frame loop.
 */
#include "publisher/plugin/plugin_manager.h"

#include <algorithm>

#include "publisher/single_instance.h"

namespace pellamora::WendralPlugin {
namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

Routine CallThenWait(std::function<void()> action) {
    action();
    co_await NextFrame();
}

}  // namespace

// Goes down one level of children for each step: "Panel/Title" finds Panel, then Title below it.
// The first of several children with the same name wins, and an empty name gives the plugin's own
// object.
GameObject* PluginResources::GetGameObject(std::string_view name) const {
    GameObject* object = &Object();
    for (const std::filesystem::path& step : std::filesystem::path(name)) {
        const std::vector<GameObject*> children = object->Children();
        const auto child = std::find_if(children.begin(), children.end(),
                                        [&](const GameObject* each) { return each->name == step.native(); });
        if (child == children.end()) return nullptr;
        object = *child;
    }
    return object;
}

void PluginManager::OnCreate() {
    IsDebugBuild = kDebugBuild;
    // A later manager stops here, so the services, their downloads and subscriptions are not set
    // up twice.
    if (!KeepFirst(Instance, *this)) return;
    Resources = Object().Get<PluginResources>();
    moreAppsThumb_.emplace(*this);
    moreAppsThumbOld_.emplace(*this);
}

void PluginManager::OnUpdate() {
    for (std::atomic<bool>* close : {&moreAppsThumb_->moreAppsClose, &moreAppsThumbOld_->moreAppsClose}) {
        // Reads and clears the flag in one step, so a request is raised once. The acquire makes
        // visible what the other thread wrote before it set the flag, such as the link to open.
        if (close->exchange(false, std::memory_order_acquire)) webViewClosed.Raise(true);
    }
}

void PluginManager::RunAsCoroutine(std::function<void()> action) {
    StartRoutine(CallThenWait(std::move(action)));
}

void MoreAppsCanvas::OnStart() {
    PluginManager::Instance->moreAppsThumb().DisplayMoreAppsThumb(Object().Get<Canvas>(),
                                                                  Scenes().Active().BuildIndex());
}

void MoreAppsCanvasOld::OnStart() {
    // Its own object first: the canvas that it replaces lasts to the end of the frame.
    const std::string name = std::string(kTemplate) + "(Clone)";
    const GameObject* canvas = Object().name == name ? &Object() : Scenes().Find(name);
    if (!canvas) return;
    PluginManager::Instance->moreAppsThumbOld().DisplayMoreAppsThumb(canvas->Get<Canvas>(),
                                                                     Scenes().Active().BuildIndex());
}

}  // namespace pellamora::WendralPlugin
