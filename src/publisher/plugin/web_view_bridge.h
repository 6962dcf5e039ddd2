#pragma once

// The app's side of the plugin's web view. A bridge::Error reaches the caller.

#include <optional>

#include "core/prelude.h"
#include "device/bridge/bridge.h"

namespace pellamora::WendralPlugin {

// The plugin calls these on a thread of its own.
/// Gives the address to open in place of the one given, or none to stay.
using Redirect = std::function<std::optional<std::string>(const std::string&)>;
using UrlHandler = std::function<void(const std::string&)>;
using CloseHandler = std::function<void(int)>;

/// Finds the plugin's class and instance on first use, which must be on the frame loop.
struct NativePluginManager {
    static std::string packageName();
    static std::string pluginName() { return packageName() + ".WendralPlugin"; }
    static device::bridge::Class& PluginClass();
    static const device::bridge::Object& PluginInstance();
};

struct WebViewCallback {
    explicit WebViewCallback(CloseHandler handler) : closeBrowserHandler(std::move(handler)) {}
    explicit WebViewCallback(UrlHandler handler) : urlHandler(std::move(handler)) {}

    CloseHandler closeBrowserHandler;
    UrlHandler urlHandler;
    Redirect redirect;

    void closeBrowserView(int result) const;
    std::optional<std::string> redirectURL(const std::string& url) const { return redirect(url); }
    /// A copy that implements the platform's interface of this name.
    device::bridge::ObjectRef AsProxy() const;
};

/// The plugin's methods.
struct AndroidWV {
    void openWebView(const std::string& webURL, int pixelScale, Redirect redir, UrlHandler handler) const;
    void loadWebView(const std::string& url, int pixelShift, Redirect redir, UrlHandler handler) const;
    void displayWebView() const;
    void closeWebView() const;
    void closeWebView(CloseHandler closeBrowserHandler) const;
};

class WebViewManager {
public:
    /// Not the one to listen to: PluginManager raises its own.
    Event<bool> webViewClosed;

    /// Without showing it yet.
    void loadWebView(const std::string& webURL, Redirect redir, UrlHandler handler) const {
        webView_.loadWebView(webURL, 0, std::move(redir), std::move(handler));
    }
    void displayWebView() const { webView_.displayWebView(); }
    /// Harmless when none is shown.
    void closeWebView() const { webView_.closeWebView(); }

private:
    AndroidWV webView_;
};

}  // namespace pellamora::WendralPlugin
