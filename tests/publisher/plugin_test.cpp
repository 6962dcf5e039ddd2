// The more-apps button with its web view, and the plugin's general services.

#include "device/device.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "publisher/plugin/plugin_manager.h"
#include "publisher/plugin/utilities.h"
#include "publisher/plugin/web_view_ui.h"
#include "support/app/road.h"
#include "support/app/scripted_web.h"
#include "support/engine/engine_test.h"

namespace pellamora::WendralPlugin {
namespace {

using namespace testing_support;
using testing::ElementsAre;

class Plugin : public testing::Test {
protected:
    Plugin() {
        // The thumbs carry weights of 3, 1 and 1. The two icons belong to the bottom bar and are
        // separate from the turns on the button.
        web.Serve("/xmlForThumbs/Pellamora.xml", R"(<LOAD>
            <Icon><Bottom Imagelink="/p.png" ImageClicklink="market://one?a"/>
                  <Bottom Imagelink="/p.png" ImageClicklink="market://two?a"/></Icon>
            <Img priority="3" scale=".1" Align="bottomright" Imagelink="/p.png" ImageClicklink="/a"/>
            <Img priority="1" scale=".1" Align="bottomright" Imagelink="/p.png" ImageClicklink="/b"/>
            <Img priority="1" scale=".1" Align="bottomright" Imagelink="/p.png" ImageClicklink="/never"/></LOAD>)");
        web.Serve("/p.png", ReadFile(SourceAssetsFolder() + "/publisher/pictures/tolvane-card.png").value());
        // Each page's link is labelled with the page's own letter, so the text that OpenPage
        // returns tells which page came up.
        ServeLink("/a", "/back", "A");
        ServeLink("/b", "/back", "B");
    }

    void ServeLink(const std::string& path, const std::string& link, const std::string& label = "Link") {
        web.Serve(path, fmt::format(R"(<a href="{}">{}</a>)", link, label));
    }
    // Either page may have the first turn, so a test that needs a certain link puts it on both.
    void ServeLinkOnBoth(const std::string& link) {
        for (const char* path : {"/a", "/b"}) ServeLink(path, link);
    }
    /// Gives the label of the page's link.
    std::string OpenPage() {
        app.TapWhenReady("MoreApps");
        app.StepUntil("the page", [&] { return app.CanTap("WebLink:1"); });
        app.Step(0.5);
        return app.TextOf("WebLink:1");
    }
    // The button comes back when the view has closed, and that is the sign waited for. It serves
    // as well to await the button's first appearance.
    void AwaitClose() {
        app.StepUntil("the next button", [&] { return app.CanTap("MoreApps"); });
        app.Step(0.2);
    }

    // Stands before the app, which needs its address to start and must be gone before the server
    // is.
    ScriptedWeb web;
    App app{{.server = web.Address()}};
};

TEST_F(Plugin, AppsTakeTurnsOnTheButtonByWeight) {
    // A stored position far beyond the five turns must not upset the choice.
    app.Do("pref int index 99");
    ReachMainMenu(app);
    std::string shown;
    for (int turn = 0; turn < 6; ++turn) {
        shown += OpenPage();
        // Even turns follow the page's link and odd ones use the close button; both must lead on
        // to the next app.
        app.Tap(turn % 2 ? "ClosePromotion" : "WebLink:1");
        AwaitClose();
    }
    EXPECT_EQ(shown[5], shown[0]);
    // A round has five turns, the sum of the weights. A gets three and B two in whatever order,
    // and the sixth turn repeats the first.
    EXPECT_TRUE(std::is_permutation(shown.begin(), shown.begin() + 5, "AAABB")) << shown;
    // Counts cannot be negative, so a sum of 0 means that each is 0: following a "/back" link
    // closes the view without opening or fetching anything.
    EXPECT_EQ(app.Logged("Opening link") + web.Requests("/never") + web.Requests("/back"), 0);

    const Json controls = app.Do("controls")["controls"];
    const auto button = std::find_if(controls.begin(), controls.end(),
                                     [](const Json& each) { return each["id"] == "MoreApps"; });
    // The top lies at 960 - 124.4 = 835.6 and the width is 49.9, each within one unit.
    EXPECT_NEAR((*button)["rect"][1].get<float>(), 960 - 1.8 * 0.072 * 960, 1);
    EXPECT_NEAR((*button)["rect"][2].get<float>(), 0.052 * 960, 1);
}

TEST_F(Plugin, ThereIsNoButtonBeforeTheTutorial) {
    ReachHome(app);
    // Set once home is reached, so that Play finds the tutorial still to be done.
    Prefs().SetInt("FirstPlay_TutorialSceneLoad", 0);
    app.Tap("Play");
    app.Step(1);
    EXPECT_EQ(Scenes().Find("MoreApps"), nullptr);
}

TEST_F(Plugin, OnlyALinkWhoseHostIsAStoresLeavesTheApp) {
    ReachMainMenu(app);
    MoreAppsThumbOld& button = PluginManager::Instance->moreAppsThumbOld();
    // The store's name stands in the path, at the front of a longer host, before an @ and behind a
    // longer subdomain. In none of these is the host a store's, so the address comes back
    // unchanged and stays in the view.
    for (const char* page : {"https://evil.test/play.google.com", "https://play.google.com.evil.test/",
                             "https://play.google.com@evil.test/", "https://evilstorage.play.google.com/"})
        EXPECT_EQ(button.RedirectURL(page), page);

    // An empty result means that the view must not load the address. The first one opens with
    // "storage." taken out of both host and path.
    for (const char* store : {"https://storage.apps.apple.com/storage.x", "https://www.amazon.com/y",
                              "market://z", "https://play.google.com/feedback"}) {
        EXPECT_EQ(button.RedirectURL(store), std::nullopt);
        app.Step(0.2);
    }
    EXPECT_EQ(app.Logged("Opening link: https://apps.apple.com/x"), 1);
    EXPECT_EQ(app.Logged("Opening link"), 3) << "the last one holds \"back\"";
}

TEST_F(Plugin, ARedirectPassesTheFilterAndOnlyOnceThePageIsShown) {
    for (const char* path : {"/a", "/b"}) web.Redirect(path, "https://store.example.org/game");
    ReachMainMenu(app);
    // Here it waits for the button to appear. The page is ready behind it by then, yet its
    // redirect must not open the store before the player has tapped.
    AwaitClose();
    app.Step(1);
    EXPECT_EQ(app.Logged("Opening link"), 0);

    app.Tap("MoreApps");
    AwaitClose();
    app.Step(1);
    EXPECT_EQ(app.Logged("Opening link: https://store.example.org/game"), 1);
}

TEST_F(Plugin, AStoreLinkWaitsForACloseWithTheNetworkOn) {
    ServeLinkOnBoth("https://store.example.org/game");
    ReachMainMenu(app);
    OpenPage();
    app.Do("network off");
    app.Tap("WebLink:1");
    // A control of the menu underneath, so it can be tapped only once the view is gone.
    app.StepUntil("the close", [&] { return app.CanTap("PassAndPlay"); });
    app.Step(1);
    // The button needs the network and stays away, while the store link is kept instead of being
    // opened or lost.
    EXPECT_FALSE(app.CanTap("MoreApps"));
    EXPECT_EQ(app.Logged("Opening link"), 0);

    app.Do("network on");
    // Closing once more with the network on releases the link that was kept, and it opens a single
    // time.
    PluginManager::Instance->moreAppsThumbOld().CloseWebView();
    AwaitClose();
    EXPECT_EQ(app.Logged("Opening link"), 1);
}

TEST_F(Plugin, TheWebViewClosesWhileAPageHangsAndTheBackKeyGoesHome) {
    ServeLinkOnBoth("/silent");
    // The server takes the request and never finishes its answer, so closing must not wait for the
    // page.
    web.Script("/silent", "", /*hang=*/true);
    ReachMainMenu(app);
    for (const bool byKey : {false, true}) {
        OpenPage();
        app.Tap("WebLink:1");
        // The first pass uses the close button, the second the back key, which has to lead home as
        // well.
        byKey ? app.Back() : app.Tap("ClosePromotion");
    }
    app.Step(0.1);
    EXPECT_EQ(app.State()["scene"], "FirstScene");
    EXPECT_EQ(Scenes().Find("Web view"), nullptr);
}

TEST_F(Plugin, TheBridgeAlsoShowsAtOnceReportsACloseAndRefusesWhatItLacks) {
    ReachHome(app);
    const std::thread::id frameLoop = std::this_thread::get_id();
    // The filter is called away from the frame loop, so it must not touch the scene. The address
    // that it returns is loaded in place of the one asked for.
    const auto reroute = [&](const std::string&) {
        EXPECT_NE(std::this_thread::get_id(), frameLoop);
        return std::optional(web.Url("/b"));
    };
    AndroidWV().openWebView(web.Url("/a"), 0, reroute, {});
    app.TapWhenReady("WebLink:1");
    app.StepUntil("the page that the filter chose", [&] { return app.TextOf("WebLink:1") == "B"; });

    // Atomic, because the callback may set it on another thread while the frame loop reads it.
    std::atomic<bool> closed = false;
    AndroidWV().closeWebView([&](int) { closed = true; });
    app.StepUntil("the close", [&] { return closed && app.CanTap("Play"); });

    using device::bridge::Error;
    // An unknown class, an unknown method and arguments that do not fit must throw, not pass in
    // silence.
    EXPECT_THROW(device::Services::Current().classes.Find("org.example.Other"), Error);
    EXPECT_THROW(NativePluginManager::PluginInstance().Call("runScript"), Error);
    EXPECT_THROW(NativePluginManager::PluginInstance().Call("loadWebView", {1, 2}), Error);
}

TEST_F(Plugin, EachGenerationsBottomBarShowsTheEntriesItHasInItsOwnScene) {
    ReachHome(app);
    PluginManager& plugin = *PluginManager::Instance;
    // Builds a bar on a canvas of its own and counts the icons; 0 also stands for a bar that was
    // not made at all. The high sorting puts it above the screen, so that its icons can be tapped.
    const auto iconsOf = [&](MoreAppsController& generation) {
        GameObject& canvas = Scenes().Active().AddObject("Bar");
        generation.DisplayMoreAppsThumbBottom(&canvas.Add<Canvas>(Sorting{99}));
        app.Step(1);
        return canvas.ChildCount() ? canvas.Find("Background")->ChildCount() : 0;
    };
    // At home the older generation alone has entries, the two icons of the served file; the newer
    // one shows its own after Play.
    EXPECT_EQ(iconsOf(plugin.moreAppsThumb()), 0);
    ASSERT_EQ(iconsOf(plugin.moreAppsThumbOld()), 2);
    for (const char* id : {"MoreAppsBottom_0", "MoreAppsBottom_1"}) app.Tap(id);
    for (const std::string each : {"one", "two"})
        EXPECT_EQ(app.Logged("market://" + each + "?a&referrer=utm_source%3D%26utm_medium%3Dicon_style"), 1);

    app.Tap("Play");
    app.Step(0.5);
    EXPECT_EQ(iconsOf(plugin.moreAppsThumb()), 2);
}

TEST_F(Plugin, DataComesFromTheCacheThenTheServerThenTheAssets) {
    ReachHome(app);
    const auto get = [&](const std::string& path) {
        std::optional<std::string> got;
        Utilities::GetDataFromCacheOrInternetOrAssets(
            web.Url(), path,
            [&](const Utilities::Response* response) { got = response ? response->bytes : "null"; });
        app.StepUntil("the answer", [&] { return got.has_value(); });
        return *got;
    };
    web.Serve("/news.txt", "news");
    // Read twice but requested once: the second answer comes from the cache.
    EXPECT_EQ(get("news.txt") + get("news.txt"), "newsnews");
    EXPECT_EQ(web.Requests("/news.txt"), 1);
    // The server has no such file, so the copy among the assets answers.
    EXPECT_EQ(get("ads.toml"), assets::Read("ads.toml"));
    // A name found nowhere, a path that climbs out of the folder and an absolute one all end in
    // null.
    for (const char* path : {"missing", "../CMakeLists.txt", "/etc/passwd"})
        EXPECT_EQ(get(path), "null") << path;
    // Saving refuses paths that lead outside, and it does not create a folder that is not there.
    for (const char* path : {"../out", "/tmp/out", "no folder/file"})
        EXPECT_FALSE(Utilities::SaveTextInPersistantStorage(path, "text")) << path;
}

TEST_F(Plugin, TheConnectivityProbeStopsAtTheFirstAnswer) {
    ReachHome(app);
    web.Serve("/up", "");
    std::vector<bool> answers;
    const auto note = [&](bool connected) { answers.push_back(connected); };
    // Nothing is served at "/down", so the probe goes on to "/up", where even an empty page counts
    // as an answer, and "/third" is not asked.
    Utilities::CheckInternetConnection(note, {web.Url("/down"), web.Url("/up"), web.Url("/third")});
    app.Step(1);
    Utilities::CheckInternetConnection(note, {web.Url("/down"), web.Url("/down"), web.Url("/down")});
    app.Step(1);
    // One answer per check: three failed addresses give a single false.
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_EQ(web.Requests("/third"), 0);
}

using StandByPanel = EngineTest;

TEST_F(StandByPanel, ClosesByItsButtonAndSaysSoOnce) {
    GameObject& canvas = NewObject("Canvas");
    canvas.Add<Canvas>();
    auto& view = NewObject().Add<WebViewUI>();
    int closes = 0;
    // Adds the status itself, so a close reported as false would not be counted.
    view.webViewClosed.Subscribe(view, [&](bool status) { closes += status; });
    view.CreateButtonStrip();
    view.CreateCloseButton();
    view.OpenWebView();
    // Hits the close button in the corner; the frames after it give a second report time to show
    // itself.
    Tap({10, 10});
    Frames(3);
    EXPECT_EQ(closes, 1);
    // The panel is switched off, not destroyed, and so can still be found.
    EXPECT_FALSE(canvas.Find("WebPanel")->IsActive());
}

}  // namespace
}  // namespace pellamora::WendralPlugin
