/*
 * Offers the app a web view as a bridge object and draws it as a panel. Loading goes to the
 * loader, whose thread asks the app's callback where a redirect or link may lead. Once a frame,
 * RefreshPanel collects the newest page and builds, updates or removes the panel. Whether there is
 * a panel follows from the loader's shown flag, which either thread may set.
 */
#include "device/webview/wendral_plugin.h"

#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"

namespace device {
namespace {

using namespace bridge;
using namespace engine;

std::optional<std::string> AskRedirect(const Object& callback, const std::string& address) {
    const Value answer = callback.Call("redirectURL", {address});
    // An answer that holds no string counts as a refusal, and the web view stays where it is.
    const auto* allowed = std::get_if<std::string>(&answer);
    return allowed ? std::optional(*allowed) : std::nullopt;
}

Method WithoutResult(std::function<void(const Arguments&)> action) {
    return [action = std::move(action)](const Arguments& arguments) {
        action(arguments);
        return Value();
    };
}

}  // namespace

void WendralPlugin::Install(Runtime& runtime, Settings settings) {
    const std::string name = settings.package + ".WendralPlugin";
    const auto plugin = std::make_shared<WendralPlugin>(std::move(settings));
    const ObjectRef instance = std::make_shared<Object>(name, plugin->InstanceMethods());
    // The instance's methods hold a bare `this`. Capturing `plugin` here is what keeps it alive
    // for as long as the class is defined.
    const auto getInstance = [&runtime, name, plugin, instance](const Arguments&) -> Value {
        if (!std::holds_alternative<ObjectRef>(runtime.Find(name).StaticField("mainActivity")))
            throw Error(name + " was given no activity");
        return instance;
    };
    runtime.Define({name, {{"mainActivity", {}}}, {{"getInstance", getInstance}}});
}

WendralPlugin::WendralPlugin(Settings settings) : settings_(std::move(settings)) {
    loader_.offline = settings_.offline;
    Platform().frameBegan.Subscribe(*this, &WendralPlugin::RefreshPanel);
    // Before the objects go that the callback leads to.
    Platform().quitting.Subscribe(*this, [this] { loader_.Stop(); });
}

// Only "closeWebView" may be called from the plugin's own thread.
Methods WendralPlugin::InstanceMethods() {
    // Loading writes callback_ and pixelShift_ without a lock, whereas "closeWebView" touches
    // nothing but the shown flag, which the loader guards with its mutex.
    return {{"loadWebView", WithoutResult([this](const Arguments& given) { LoadWebView(given); })},
            {"displayWebView",
             WithoutResult([this](const Arguments&) { loader_.SetShown(callback_ != nullptr); })},
            {"closeWebView", WithoutResult([this](const Arguments&) { loader_.SetShown(false); })},
            {"showBrowserView", WithoutResult([this](const Arguments& given) {
                 // Loading comes first: an earlier page may be waiting at a redirect, and showing
                 // the view would let it go on to its own filter.
                 LoadWebView(given);
                 loader_.SetShown(true);
             })},
            {"closeBrowserView", WithoutResult([this](const Arguments& given) { CloseBrowserView(given); })}};
}

ObjectRef WendralPlugin::CallbackIn(const Arguments& arguments, std::size_t index) const {
    const auto& callback = Argument<ObjectRef>(arguments, index);
    if (!callback || callback->TypeName() != settings_.package + ".WebViewCallback")
        throw Error("the callback is no WebViewCallback");
    return callback;
}

void WendralPlugin::LoadWebView(const Arguments& arguments) {
    const auto& address = Argument<std::string>(arguments, 0);
    // Read when a panel is built, so a panel that is already open keeps its place.
    pixelShift_ = Argument<int>(arguments, 1);
    callback_ = CallbackIn(arguments, 2);
    loader_.Load(address,
                 [callback = callback_](const std::string& next) { return AskRedirect(*callback, next); });
}

void WendralPlugin::CloseBrowserView(const Arguments& arguments) {
    // The callback is checked here, on the caller's side, but called on the loader's thread, in
    // place of any load.
    loader_.Post([callback = CallbackIn(arguments, 0)] { callback->Call("closeBrowserView", {0}); });
    loader_.SetShown(false);
}

void WendralPlugin::Leave() {
    loader_.Post([this, callback = callback_] {
        // Hidden first, so that a view the app opens on hearing of the address is not hidden
        // again.
        loader_.SetShown(false);
        AskRedirect(*callback, "about:back");
    });
}

void WendralPlugin::RefreshPanel() {
    loader_.offline = settings_.offline || !Platform().IsReachable();
    if (settings_.patient) loader_.AwaitFreshWork(std::chrono::milliseconds(10));
    // Taken even while hidden, so that a panel opened later starts with the latest page.
    std::optional<WebPage> newPage = loader_.TakePage();
    if (newPage) page_ = std::move(*newPage);

    if (!loader_.IsShown()) {
        if (panel_) panel_->Destroy();
        return;
    }
    const bool isNew = !panel_;
    if (isNew) {
        panel_ = Scenes().Active().AddObject(
            "Web view", [this](GameObject& root) { settings_.buildPanel(root, pixelShift_, *this); });
    }
    if (isNew || newPage) settings_.showPage(*panel_, page_, *this);
}

}  // namespace device
