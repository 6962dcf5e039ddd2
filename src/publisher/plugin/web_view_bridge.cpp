/*
 * Carries web view calls to the platform's plugin and brings its callbacks back into C++. Calls
 * reach the plugin through PluginInstance, which looks up class and instance on first use and
 * keeps them. Handlers travel as a proxy object that holds its own copy of them, because the
 * plugin may call them after the C++ call has returned.
 */
#include "publisher/plugin/web_view_bridge.h"

#include "core/app_settings.h"
#include "device/device.h"

namespace pellamora::WendralPlugin {
namespace {

using namespace device::bridge;

void CallWithPage(std::string_view method, const std::string& url, int pixels, Redirect redirect,
                  UrlHandler handler) {
    // The handler's type picks the constructor that sets urlHandler. closeBrowserHandler stays
    // empty, which closeBrowserView allows for.
    WebViewCallback callback(std::move(handler));
    callback.redirect = std::move(redirect);
    NativePluginManager::PluginInstance().Call(method, {url, pixels, callback.AsProxy()});
}

}  // namespace

std::string NativePluginManager::packageName() {
    return AppSettings()["promotion"]["plugin_package"].Text();
}

Class& NativePluginManager::PluginClass() {
    // Runs once. If a lookup throws, the static stays unset and the next call tries again.
    static Class* const found = [] {
        Runtime& runtime = device::Services::Current().classes;
        Class& plugin = runtime.Find(pluginName());
        // The activity is in place before getInstance runs, since PluginInstance goes through this
        // function.
        plugin.StaticField("mainActivity") = runtime.Find(kPlayerClass).StaticField("currentActivity");
        return &plugin;
    }();
    return *found;
}

const Object& NativePluginManager::PluginInstance() {
    static const ObjectRef instance = std::get<ObjectRef>(PluginClass().CallStatic("getInstance"));
    return *instance;
}

void WebViewCallback::closeBrowserView(int result) const {
    if (closeBrowserHandler) closeBrowserHandler(result);
}

ObjectRef WebViewCallback::AsProxy() const {
    const Method close = [self = *this](const Arguments& arguments) {
        self.closeBrowserView(Argument<int>(arguments, 0));
        return Value();
    };
    const Method filter = [self = *this](const Arguments& arguments) {
        const std::optional<std::string> url = self.redirectURL(Argument<std::string>(arguments, 0));
        return url ? Value(*url) : Value();
    };
    // The plugin calls the methods by these names, so they must match its interface.
    return std::make_shared<Object>(NativePluginManager::packageName() + ".WebViewCallback",
                                    Methods{{"closeBrowserView", close}, {"redirectURL", filter}});
}

void AndroidWV::openWebView(const std::string& webURL, int pixelScale, Redirect redir,
                            UrlHandler handler) const {
    CallWithPage("showBrowserView", webURL, pixelScale, std::move(redir), std::move(handler));
}

void AndroidWV::loadWebView(const std::string& url, int pixelShift, Redirect redir,
                            UrlHandler handler) const {
    CallWithPage("loadWebView", url, pixelShift, std::move(redir), std::move(handler));
}

void AndroidWV::displayWebView() const {
    NativePluginManager::PluginInstance().Call("displayWebView");
}

void AndroidWV::closeWebView() const {
    NativePluginManager::PluginInstance().Call("closeWebView");
}

// Unlike the overload above, this calls the plugin's closeBrowserView, and the handler gets an int
// result.
void AndroidWV::closeWebView(CloseHandler closeBrowserHandler) const {
    NativePluginManager::PluginInstance().Call("closeBrowserView",
                                               {WebViewCallback(std::move(closeBrowserHandler)).AsProxy()});
}

}  // namespace pellamora::WendralPlugin
