/*
 * Steers an app from launch to a given screen with stored preferences, taps and waits. TapPastAds
 * carries the taps here: it steps the app until a control is listed, closing ads on the way, and
 * then taps it. The longer routes are built from the shorter ones, and the preferences are written
 * before the taps that depend on them.
 */
#include "support/app/road.h"

#include <algorithm>

namespace testing_support {

void TapPastAds(SteeredApp& app, const std::string& id, double limitSeconds) {
    const auto isClear = [&] {
        const std::vector<std::string> ids = app.ControlIds();
        if (std::count(ids.begin(), ids.end(), id) > 0) return true;
        for (const std::string& each : ids) {
            if (each == "CloseAd" || each == "ClosePromotion") app.Try("tap " + each);
        }
        // False even after a close, so the control is looked for in a fresh list on the next
        // check.
        return false;
    };
    app.StepUntil("the control " + id, isClear, limitSeconds);
    app.Tap(id);
}

void ReachHome(SteeredApp& app) {
    app.Do("pref string AgreedPrivacy yes");
    app.Do("pref int FirstPlay_TutorialSceneLoad 1");
    app.Step(3.5);
}

void ReachMainMenu(SteeredApp& app) {
    ReachHome(app);
    TapPastAds(app, "Play");
    app.WaitFor("screen", "MainMenu");
}

void ChooseBoard(SteeredApp& app, const std::string& mapName) {
    // "JungleTheme" gives "Jungle", so "Theme:Jungle" is tapped before "Board:JungleTheme"; a name
    // without "Theme" is kept whole.
    const std::string theme = mapName.substr(0, mapName.find("Theme"));
    if (theme != "Basic" && theme != "Christmas" && theme != "Mega") TapPastAds(app, "Theme:" + theme);
    TapPastAds(app, "Board:" + mapName);
}

void UnlockAllBoards(SteeredApp& app) {
    app.Do("pref int Firebase_Pref_Cleared 1");
    app.Do("pref string GameShared Yes");
    for (const std::string theme : {"SNOW", "EGYPT", "VALLEY"}) {
        for (const char* variant : {"1", "2", "3"}) app.Do("pref int " + theme + "BONUS" + variant + "_AD 1");
    }
}

void StartMatch(SteeredApp& app, const MatchChoice& choice) {
    TapPastAds(app, choice.mode);
    ChooseBoard(app, choice.board);
    TapPastAds(app, "Players:" + std::to_string(choice.players));
    TapPastAds(app, "Start");
    app.WaitFor("scene", "Gameplay");
}

void LaunchIntoMatch(SteeredApp& app, const MatchChoice& choice) {
    UnlockAllBoards(app);
    ReachMainMenu(app);
    StartMatch(app, choice);
}

void LaunchIntoTutorial(SteeredApp& app) {
    for (const char* id : {"ConsentTick", "ConsentConfirm", "Play", "Done"}) TapPastAds(app, id);
    app.WaitFor("scene", "Gameplay");
}

void LaunchIntoBrastow(SteeredApp& app) {
    ReachMainMenu(app);
    TapPastAds(app, "Brastow");
    app.WaitFor("scene", "Brastow_HomeScreen");
}

}  // namespace testing_support
