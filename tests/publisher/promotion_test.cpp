// The popup and the icons, against the real server and across restarts, and against a bad one.

#include <filesystem>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "publisher/plugin/plugin_manager.h"
#include "publisher/promotion/morvex_more_apps.h"
#include "support/app/road.h"
#include "support/app/room_servers.h"
#include "support/app/scripted_web.h"
#include "support/engine/engine_test.h"
#include "ui/home/home_screen.h"

namespace pellamora {
namespace {

namespace fs = std::filesystem;
using namespace testing_support;
using testing::ElementsAre;

// These paths begin with a slash because they serve twice: joined to the site folder's path they
// name a file, and handed to ScriptedWeb they are the path of a request.
const std::string kPopupXml = "/android/icon_xml/pellamora.xml";
const std::string kIconsXml = "/xmlForThumbs/Pellamora.xml";
const std::string kVersion = "/versionInfo/Pellamora.txt";

/// Pictures are told apart by their width.
std::string Png(int width) {
    // The drawing has no shapes, since only its size matters. IconWidths and PopupWidth read the
    // width back from the sprite that the app made of these bytes.
    return Sprite::FromSvg(
               fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="8"/>)", width))
        .EncodePng();
}

// The name also becomes the file name of the cached poster, so an app called One is kept as
// MorvexMoreAppsImages/One. The text colour is no colour at all, and the first test expects white
// for it.
std::string AppXml(const std::string& name, const std::string& picture,
                   const std::string& link = "market://app") {
    return fmt::format(
        "<app><id>1</id><displayname>{}</displayname><shortdesc>Short</shortdesc><longdesc/><buttontext>Get</"
        "buttontext>"
        "<icon>{}</icon><bigbanner1/><applink>{}</applink><installbtncolor>#ff0000</installbtncolor>"
        "<installtextcolor>no colour</installtextcolor></app>",
        name, picture, link);
}

// The version has to follow the root's start tag with nothing between them, not even a space, or
// ReadFirstNode finds no name.
std::string PopupXml(const std::string& version, const std::string& apps) {
    return "<menu><version>" + version + "</version>" + apps + "</menu>";
}

// All pictures share one link. The default link already has a query, so the app must add its
// referrer with "&" and not with "?".
std::string IconsXml(const std::vector<std::string>& pictures,
                     const std::string& link = "https://example.org/?id=a") {
    std::string xml = "<LOAD><Icon>";
    for (const std::string& each : pictures)
        xml += fmt::format(R"(<Bottom Imagelink="{}" ImageClicklink="{}"/>)", each, link);
    return xml + "</Icon></LOAD>";
}

/// 0 for an icon that is off, and 200 for a built-in one.
std::vector<int> IconWidths() {
    // Reads the live home screen, so ReachHome has to come first. The widths are in the order of
    // the children, which is the order of the icons in the feed.
    std::vector<int> widths;
    for (const Image* icon : HomeScreen::Instance->otherApps->GetAllInChildren<Image>())
        widths.push_back(icon->IsEnabled() ? static_cast<int>(icon->sprite.Size().x) : 0);
    return widths;
}

/// Of the picture in the popup that the next pair of requests brings; 0 when they bring none.
int PopupWidth(App& app) {
    // At least one request is made even if the count stands at 0, and the loop ends when it is 0
    // again. Every call therefore stops at the same point of the pair, whatever the visits before
    // it left in the static count.
    Morvexmoreapps& popup = *Morvexmoreapps::Instance;
    do popup.ShowMorvexmoreApps();
    while (Morvexmoreapps::adDisplayCount != 0);
    app.Step(0.5);
    // A popup that is not on display yields 0, whatever picture its view may still hold.
    if (!popup.IsMoreAppsBeingDisplayed()) return 0;
    return static_cast<int>(MorvexmoreAppsBtnClickEvent::Instance->mainDisplayImage->sprite.Size().x);
}

class RealSite : public testing::Test {
protected:
    // The members are built before this body runs, so the folder already exists and the server
    // already has its path.
    RealSite() { Publish("1", 10); }

    // ASSERT_TRUE leaves only this function. After a failed write the test is marked as failed but
    // runs on.
    void Put(const std::string& path, const std::string& bytes) {
        ASSERT_TRUE(WriteFileAtomically(site.Path() + path, bytes));
    }

    // Each width tells both the picture and its generation: width 10 gives 10, 11 and 12 for the
    // poster, a and b, and width 20 gives 20, 21 and 22. A test can so read from one number
    // whether a picture came from the cache or from the site.
    void Publish(const std::string& version, int width) {
        Put(kVersion, version);
        Put(kPopupXml, PopupXml(version, AppXml("One", "/poster.png")));
        Put(kIconsXml, IconsXml({"/a.png", "/b.png"}));
        Put("/poster.png", Png(width));
        Put("/a.png", Png(width + 1));
        Put("/b.png", Png(width + 2));
    }

    // Every run of a test gets the same data folder, which is what lets a later run find the
    // caches and preferences of an earlier one.
    AppOptions Options() const { return {.server = server.Address(), .dataFolder = data.Path()}; }

    // The process object is destroyed on return, before the test builds its own App on the same
    // data folder.
    void RunEarlier() {
        AppProcess earlier(Options());
        ReachHome(earlier);
    }

    // Both folders must be declared before the server, whose initializer reads the path of the
    // site. Destruction goes the other way round, so the server goes before its folder does.
    TempFolder site, data;
    ServerProcess server{{"--files", site.Path()}};
};

TEST_F(RealSite, AFirstStartFetchesEverythingAndThePopupComesOnEverySecondVisit) {
    App app(Options());
    ReachHome(app);
    // The feed has two pictures for four places, so the last two keep their built-in icons.
    EXPECT_THAT(IconWidths(), ElementsAre(11, 12, 200, 200));
    EXPECT_TRUE(HomeScreen::moreAppsLoaded);
    app.Tap("OtherApp:2");
    EXPECT_EQ(app.Logged("Opening link"), 1);
    // The "=" inside the referrer's value is escaped as %3D, which keeps it one parameter of the
    // store's link.
    EXPECT_EQ(app.Logged("https://example.org/?id=a&referrer=utm_source%3Dpellamoramain_moreapps"), 1);

    // Reaching home at the start was the first visit, so the first return is the second visit and
    // brings the popup, the next return does not, and the third does.
    for (const bool expected : {true, false, true}) {
        app.TapWhenReady("Play");
        app.TapWhenReady("Back");
        app.Step(0.6);
        ASSERT_EQ(app.CanTap("ClosePromotion"), expected);
        if (!expected) continue;
        const auto& view = *MorvexmoreAppsBtnClickEvent::Instance;
        EXPECT_EQ(view.mainDisplayImage->sprite.Size().x, 10);
        EXPECT_EQ(view.InstallButton->color, Color::Hex(0xff0000));
        EXPECT_EQ(view.InstallButtonText->color, kWhite);
        app.Tap("Install");
        app.Back();
        EXPECT_TRUE(app.CanTap("Play")) << "the back key closes the popup and does nothing else";
    }
    // The log is counted over the whole run: one tap on Install in each of the two rounds that
    // showed the popup.
    EXPECT_EQ(app.Logged("Opening link: market://app"), 2);
}

TEST_F(RealSite, EveryVisitOfTheHomeScreenShowsTheIconsAndTheirLinks) {
    // Replaces the list of two that the constructor published. With four pictures no built-in icon
    // is left.
    Put(kIconsXml, IconsXml({"/a.png", "/b.png", "/c.png", "/d.png"}));
    Put("/c.png", Png(13));
    Put("/d.png", Png(14));
    App app(Options());
    ReachHome(app);
    for (int visit = 1; visit <= 3; ++visit) {
        SCOPED_TRACE(visit);
        EXPECT_THAT(IconWidths(), ElementsAre(11, 12, 13, 14));
        // Try is used in place of Tap because the popup is there on some visits only.
        app.Try("tap ClosePromotion");
        app.Tap("OtherApp:4");
        // The log only grows, so the count equals the number of the visit if each tap opened the
        // link exactly once.
        EXPECT_EQ(app.Logged("Opening link: https://example.org/?id=a&referrer="), visit);
        TapPastAds(app, "Play");
        app.TapWhenReady("Back");
        app.WaitFor("scene", "FirstScene");
        app.Step(0.1);
    }
}

TEST_F(RealSite, AStartWithNoNetworkShowsTheCachedIcons) {
    RunEarlier();
    App app(Options());
    // Switched off ahead of ReachHome, so the widths 11 and 12 have to come from the folder that
    // RunEarlier filled.
    app.Do("network off");
    ReachHome(app);
    EXPECT_THAT(IconWidths(), ElementsAre(11, 12, 200, 200));
    EXPECT_EQ(PopupWidth(app), 0) << "it promotes nothing whose version it could not check";
}

TEST_F(RealSite, AnUnchangedVersionKeepsTheCacheAndFetchesOnlyWhatIsDamaged) {
    RunEarlier();
    // New pictures under the old version number: a width above 20 can only mean a fetch in this
    // second run.
    Publish("1", 20);
    // Cutting a file to 30 bytes leaves it in place but unreadable, so its mere existence must not
    // count as cached.
    for (const char* file : {"DynamicMoreApps/SaveImages/b.png", "DynamicMoreApps/XmlForThumbs/moreApps.xml",
                             "MorvexMoreApps/morvexMoreAppXml/morvexMoreApps.xml"})
        fs::resize_file(data / file, 30);
    App app(Options());
    ReachHome(app);
    // The intact a.png stays at 11 from the first run, while the damaged b.png comes anew from the
    // site as 22.
    EXPECT_THAT(IconWidths(), ElementsAre(11, 22, 200, 200));
    // The popup's feed was damaged and has to be fetched again, yet its poster was whole and keeps
    // the old width of 10.
    EXPECT_EQ(PopupWidth(app), 10);
}

TEST_F(RealSite, ADamagedPosterIsFetchedAgain) {
    RunEarlier();
    fs::resize_file(data / "MorvexMoreAppsImages/One", 30);
    App app(Options());
    ReachHome(app);
    EXPECT_EQ(PopupWidth(app), 10);
}

TEST_F(RealSite, ANewVersionRenewsTheCachesOfBothGenerations) {
    RunEarlier();
    Publish("2", 20);
    // The order is reversed as well, so 22 before 21 proves that the list was renewed along with
    // the pictures.
    Put(kIconsXml, IconsXml({"/b.png", "/a.png"}));
    App app(Options());
    ReachHome(app);
    EXPECT_THAT(IconWidths(), ElementsAre(22, 21, 200, 200));
    EXPECT_EQ(PopupWidth(app), 20);
    // This copy of the icon list lies in a different folder from the DynamicMoreApps one, and it
    // must match the site byte for byte.
    EXPECT_EQ(ReadFile(data / "MoreApps/XmlForThumbs/moreApps.xml"), ReadFile(site.Path() + kIconsXml));
    // Both keys should hold "2", and joined they read "22".
    EXPECT_EQ(Prefs().GetString("version") + Prefs().GetString("Morvexxmlversion"), "22");
}

TEST_F(RealSite, AFetchThatWasCutShortIsCompletedByTheNextStart) {
    // Here the damage is on the site itself, so the earlier run receives broken pictures and must
    // not keep the poster.
    for (const char* file : {"poster.png", "b.png"}) fs::resize_file(site / file, 30);
    RunEarlier();
    EXPECT_TRUE(fs::is_empty(data / "MorvexMoreAppsImages"));
    // The version is the same as in the earlier run. Comparing versions alone would find nothing
    // to do, so the app has to notice that its pictures are incomplete.
    Publish("1", 10);
    App app(Options());
    ReachHome(app);
    EXPECT_THAT(IconWidths(), ElementsAre(11, 12, 200, 200));
    EXPECT_EQ(PopupWidth(app), 10);
}

TEST(SampleSite, ShowsAllOfThePromotionOnAFirstRun) {
    const ServerProcess server({"--files", SourceAssetsFolder() + "/publisher"});
    App app({.server = server.Address()});
    ReachMainMenu(app);
    EXPECT_TRUE(WendralPlugin::MoreAppsThumb::DefaultThumb);
    // The button, the list of games, the second game, and its store link.
    for (const char* id : {"MoreApps", "WebLink:2"}) app.TapWhenReady(id);
    // Link 5 exists in the list but not on the page of a single game, so its coming and going
    // tells which of the two is open.
    app.StepUntil("the list", [&] { return app.CanTap("WebLink:5"); });
    app.Tap("WebLink:2");
    app.StepUntil("the game", [&] { return !app.CanTap("WebLink:5"); });
    app.Tap("WebLink:1");
    app.StepUntil("the store", [&] { return app.Logged("Opening link: https://store.example.org/") == 1; });

    app.Back();
    app.TapWhenReady("ClosePromotion");
    EXPECT_EQ(Prefs().GetString("Morvexxmlversion"), "1.0");
    // Each line with "Cannot " has to be matched by one about netversiondata. A complaint about
    // any other file would raise only the first count.
    EXPECT_EQ(app.Logged("Cannot "), app.Logged("netversiondata"));
}

TEST(BadSite, HostileNamesLinksAndPicturesGetNowhere) {
    const TempFolder outer;
    ScriptedWeb web;
    web.Serve("/good.png", Png(10));
    web.Serve("/wide.png", Png(3000));
    // A readable picture with 3 MiB of zeros behind it: its width is harmless, so only its size in
    // bytes can rule it out.
    web.Serve("/heavy.png", Png(10) + std::string(3 << 20, '\0'));
    ASSERT_TRUE(WriteFileAtomically(outer / "local.png", Png(13)));
    web.Serve(kVersion, "1");
    web.Serve(kIconsXml,
              IconsXml({"/good.png?/..", "/wide.png", "/heavy.png", "file://" + outer / "local.png"},
                       "mailto:a@b?c"));
    // The last part of this address is "..", which must not serve as a file name. Its width of 11
    // tells it from the plain good.png, which is 10 wide.
    web.Serve("/good.png?/..", Png(11));
    // From data/MorvexMoreAppsImages the name "../../escaped" leads to outer/escaped, and the
    // second name gives that same place as an absolute path. Either file would show up in the
    // count of the outer folder below.
    web.Serve(kPopupXml,
              PopupXml("1", AppXml("../../escaped", "/good.png") + AppXml(outer / "escaped", "/good.png") +
                                AppXml("..", "/good.png") + AppXml("Wide", "/wide.png") +
                                AppXml("Gone", "/gone.png") + AppXml("Good", "/good.png", "file:///bin/sh")));

    App app({.server = web.Address(), .dataFolder = outer / "data"});
    ReachHome(app);
    app.StepUntil("the icons", [] { return HomeScreen::moreAppsLoaded; });
    EXPECT_THAT(IconWidths(), ElementsAre(11, 0, 0, 0));
    app.Tap("OtherApp:1");
    // Eight showings for six entries, enough for each to have a turn if they are taken in order.
    // Wide would give 3000 and a missing picture 0.
    for (int showing = 0; showing < 8; ++showing) EXPECT_EQ(PopupWidth(app), 10);
    app.Tap("Install");

    EXPECT_EQ(app.Logged("Opening link"), 0);
    // Wide and Gone never arrive. The version is not recorded while pictures are missing, as it
    // would make the set look complete.
    EXPECT_FALSE(Prefs().HasKey("Morvexxmlversion")) << "two pictures are still to come";
    EXPECT_EQ(std::distance(fs::directory_iterator(outer.Path()), {}), 2) << "the data folder and local.png";
    // Only the poster of Good is kept, although the three entries with path-like names point to
    // the same good picture.
    EXPECT_EQ(std::distance(fs::directory_iterator(outer / "data/MorvexMoreAppsImages"), {}), 1);
}

struct Fault {
    const char* name;
    // The raw bytes of the response, status line included, so that a test can send what a proper
    // server would not.
    std::string answer;
    bool hang = false;
};

// GoogleTest finds this by the type of its argument and prints the name in place of the raw bytes.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

class FailingSite : public testing::TestWithParam<Fault> {};

TEST_P(FailingSite, LeavesTheBuiltInIconsAndAnInterstitialInPlaceOfThePopup) {
    ScriptedWeb web;
    // All three files fail in the same way, so no part of the promotion can lean on another that
    // worked.
    for (const std::string& path : {kVersion, kIconsXml, kPopupXml})
        web.Script(path, GetParam().answer, GetParam().hang);
    App app({.server = web.Address()});
    ReachHome(app);
    // A silent server gets 65 seconds, so that requests left hanging have over a minute to be
    // given up. The other faults are answered at once.
    app.Step(GetParam().hang ? 65 : 1);
    EXPECT_THAT(IconWidths(), ElementsAre(200, 200, 200, 200));
    app.Tap("OtherApp:1");
    EXPECT_EQ(app.Logged("Opening link"), 1);

    EXPECT_EQ(PopupWidth(app), 0);
    // CloseAd can be tapped only if an interstitial came up when the popup had nothing to show.
    app.Tap("CloseAd");
    app.Tap("Play");
    app.Step(1);
    // The sample site brings this button to the main menu; here it has to stay away.
    EXPECT_FALSE(app.CanTap("MoreApps"));
    EXPECT_FALSE(Prefs().HasKey("Morvexxmlversion"));
}

// ErrorStatus carries a well-formed icon list under status 503, so a reader that looked at the
// body alone would take it.
INSTANTIATE_TEST_SUITE_P(
    Faults, FailingSite,
    testing::Values(Fault{"Malformed", "HTTP/1.1 200 OK\r\n\r\n<menu><version>1</version><app>"},
                    Fault{"ErrorStatus", "HTTP/1.1 503 Busy\r\n\r\n" + IconsXml({"/a.png"})},
                    Fault{"Silent", "", true}));

TEST(Feeds, TheVersionMustFollowTheRootsStartTagDirectly) {
    // Reading stops after the first node, so the broken tag behind it does no harm. The text is
    // kept as written, with its trailing space.
    EXPECT_EQ(promotion::ReadFirstNode("<?xml version='1.0'?><menu><version>1.5 </version><broken")->text,
              "1.5 ");
    // These are readable XML whose root is not followed directly by an element. The result is a
    // node with an empty name, whereas text without any XML gives no result at all.
    for (const char* xml :
         {"<menu> <version>1</version></menu>", "<menu><!----><version>1</version></menu>", "<menu/>"})
        EXPECT_EQ(promotion::ReadFirstNode(xml)->name, "") << xml;
    EXPECT_FALSE(promotion::ReadFirstNode("no XML"));
}

TEST(Feeds, OneUnreadableEntrySpoilsTheList) {
    // Adds the attributes under test to an element that is otherwise complete, so a refusal can
    // only be due to them.
    const auto read = [](const std::string& attributes) {
        return promotion::ReadButtons(
            "<LOAD><Img Align='x' Imagelink='p.png' ImageClicklink='/go' " + attributes + "/></LOAD>",
            "http://site.test/dir/list.xml");
    };
    // Addresses are resolved against that of the list: "p.png" lands beside it in /dir/, and "/go"
    // starts from the root of the site. A space before the number is accepted.
    EXPECT_EQ(read("priority=' 3' scale='0.25'")->at(0).ToString(),
              "priority = 3 scale = 0.25 align = x button = http://site.test/dir/p.png click = "
              "http://site.test/go");
    // 2000000000 still fits a 32-bit int, so it is refused by a limit on the priority and not by
    // an overflow.
    for (const char* attributes :
         {"priority='-1' scale='.1'", "priority='2000000000' scale='.1'", "priority='1x' scale='.1'",
          "priority='1' scale='nan'", "priority='1' scale='1e9'", "priority='1'"})
        EXPECT_FALSE(read(attributes)) << attributes;
    EXPECT_FALSE(promotion::ReadIcons("<LOAD><Icon><Bottom Imagelink='a'/></Icon></LOAD>", ""));
    // The first app is complete, yet the second, which has nothing but an id, makes the whole list
    // fail.
    EXPECT_FALSE(promotion::ReadPopupApps(PopupXml("1", AppXml("A", "a") + "<app><id>2</id></app>"), ""));
}

}  // namespace
}  // namespace pellamora
