#pragma once

#include "device/bridge/bridge.h"
#include "device/webview/page_loader.h"
#include "engine/scene/game_object.h"

namespace device {

/// The desktop's counterpart of the maker's Android plugin: a web view that shows a page's headings, text,
/// pictures and links in a panel, and runs no scripts. The app reaches it through the bridge alone.
class WendralPlugin final : public engine::Tracked {
public:
    struct Settings {
        /// Of the class and its callback interface.
        std::string package;
        /// As for the HTTP client.
        bool offline = false;
        bool patient = false;
        /// Draws the panel's frame on `root`, `pixelShift` screen pixels down from its usual place.
        std::function<void(engine::GameObject& root, int pixelShift, WendralPlugin&)> buildPanel;
        /// Replaces what such a panel shows.
        std::function<void(engine::GameObject& root, const WebPage&, WendralPlugin&)> showPage;
    };

    /// Makes the class known to `runtime`, which then owns the one instance.
    static void Install(bridge::Runtime& runtime, Settings settings);

    explicit WendralPlugin(Settings settings);

    // For the panel.
    void FollowLink(const std::string& link) { loader_.Follow(link); }
    /// Leaves by way of a "back" address, as a page's own way out does, so that the app hears of it.
    void Leave();

private:
    bridge::Methods InstanceMethods();
    bridge::ObjectRef CallbackIn(const bridge::Arguments& arguments, std::size_t index) const;
    void LoadWebView(const bridge::Arguments& arguments);
    void CloseBrowserView(const bridge::Arguments& arguments);
    void RefreshPanel();

    Settings settings_;
    bridge::ObjectRef callback_;
    int pixelShift_ = 0;
    WebPage page_{.state = WebPage::State::Failed};
    engine::Handle<engine::GameObject> panel_;
    PageLoader loader_;
};

}  // namespace device
