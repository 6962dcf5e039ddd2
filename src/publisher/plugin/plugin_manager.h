#pragma once

#include "publisher/plugin/more_apps_thumb.h"
#include "publisher/plugin/more_apps_thumb_old.h"
#include "publisher/plugin/web_view_bridge.h"

namespace pellamora::WendralPlugin {

/// Looks things up among the children of the plugin's object.
class PluginResources final : public Component {
public:
    /// By a child's name, or a path such as "Panel/Title"; null when there is none.
    GameObject* GetGameObject(std::string_view name) const;
    template <class T>
    T* GetComponent(std::string_view name) const {
        const GameObject* child = GetGameObject(name);
        return child ? child->Get<T>() : nullptr;
    }
};

/// Creates the plugin's services once, runs their routines, and brings the web view's close to the frame
/// loop. Lives across scenes.
class PluginManager final : public Component {
public:
    static constexpr float version = 1.1f;
    static inline Handle<PluginManager> Instance;
    static inline bool IsDebugBuild = false;

    Handle<PluginResources> Resources;
    const WebViewManager webView;
    Event<bool> webViewClosed;

    static bool IsReady() { return static_cast<bool>(Instance); }
    MoreAppsThumb& moreAppsThumb() { return *moreAppsThumb_; }
    MoreAppsThumbOld& moreAppsThumbOld() { return *moreAppsThumbOld_; }

    /// The plugin keeps no log.
    static void Log(std::string_view /*logMessage*/) {}
    /// Calls `action` at once, in a routine that ends a frame later.
    void RunAsCoroutine(std::function<void()> action);
    /// The first one of the loaded scenes.
    static Canvas* FetchCanvas() { return Scenes().FindComponent<Canvas>(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    std::optional<MoreAppsThumb> moreAppsThumb_;
    std::optional<MoreAppsThumbOld> moreAppsThumbOld_;
};

/// On the home screen's canvas: asks for the more-apps icons.
class MoreAppsCanvas final : public Component {
protected:
    void OnStart() override;
};

/// On the canvas that the main menu makes from the template: asks for the more-apps button.
class MoreAppsCanvasOld final : public Component {
public:
    static constexpr std::string_view kTemplate = "moreAppCanvasNew";

protected:
    void OnStart() override;
};

}  // namespace pellamora::WendralPlugin
