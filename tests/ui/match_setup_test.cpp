/*
 * Drives the menus that lead to a match: choosing a board, then names, colours and the number of
 * players. A choice is checked where it lands, in the settings, preferences or analytics, as well
 * as on the screen. Tests walk there from the main menu by tapping, so one that tries several
 * boards has to find its way back after each.
 */
#include "core/locator.h"
#include "engine/storage/preferences.h"
#include "online/service/network_service.h"
#include "publisher/analytics/init_flurry.h"
#include "support/app/road.h"
#include "ui/menus/level_selection_ui.h"
#include "ui/menus/vs_computer_ui.h"

namespace pellamora {
namespace {

using namespace testing_support;
using testing::IsSupersetOf;

// Ids carry their kind before a colon, as in Board:SnowTheme_Ladders, so a prefix picks out one
// kind. The list is a copy of what is on screen now and has to be taken again after a tap that
// changes the page.
std::vector<std::string> IdsStartingWith(App& app, std::string_view prefix) {
    std::vector<std::string> ids = app.ControlIds();
    std::erase_if(ids, [&](const std::string& id) { return !id.starts_with(prefix); });
    return ids;
}

// Relies on the tap selecting the old name, so that typing replaces it and a single backspace
// empties it. Enter then commits the field.
void Rename(App& app, const std::string& field, const std::string& name) {
    app.Tap(field);
    app.Do(name.empty() ? "key backspace" : "type " + name);
    app.Do("key enter");
}

TEST(BoardSelection, OffersEveryBoardButTheTutorialAndEachLeadsToItsOwnScene) {
    App app;
    UnlockAllBoards(app);
    ReachMainMenu(app);
    app.Tap("PassAndPlay");
    // Single boards stand on the first page and the others inside their themes, so both are
    // gathered.
    std::vector<std::string> boards = IdsStartingWith(app, "Board:");
    for (const std::string& theme : IdsStartingWith(app, "Theme:")) {
        app.Tap(theme);
        for (const std::string& id : IdsStartingWith(app, "Board:")) boards.push_back(id);
        app.Tap("Back");
    }
    // Stops the test here, since the loop below would pass without a check if no board had been
    // found.
    ASSERT_EQ(boards.size(), 19u);

    for (const std::string& id : boards) {
        const std::string name = id.substr(id.find(':') + 1);
        ChooseBoard(app, name);
        EXPECT_EQ(app.State()["screen"], "PassAndPlay");
        EXPECT_EQ(Locator::GameSettings->MapToLoad, name);
        EXPECT_EQ(FlurryParameters::ThemeName, name);
        EXPECT_TRUE(Scenes().IsRegistered(name)) << name;
        app.Tap("Back");
        // Back leads from the setup screen to the main menu, not to the boards, so the mode is
        // chosen again for the next one.
        app.Tap("PassAndPlay");
    }
}

TEST(BoardSelection, HoldsALockedBoardBackUnlessTheTemplateSaysOtherwise) {
    App app;
    ReachMainMenu(app);
    app.Tap("VsComputer");
    EXPECT_TRUE(app.CanTap("Lock:MegaTheme"));
    app.Tap("Theme:Jungle");
    EXPECT_THAT(IdsStartingWith(app, "Lock:"), testing::IsEmpty());
    app.Tap("Back");
    app.Tap("Theme:Snow");
    EXPECT_EQ(IdsStartingWith(app, "Lock:").size(), 3u);

    app.Tap("Board:SnowTheme_Ladders");
    EXPECT_EQ(app.State()["screen"], "LevelSelection");
    EXPECT_NE(FlurryParameters::ThemeName, "SnowTheme_Ladders");

    auto& screen = *Scenes().FindComponent<LevelSelectionUi>();
    // The handler is called directly, with the name a tap on the board would give. MegaTheme is
    // still locked, so only the flag can let it through.
    screen._unlockAllAds = true;
    screen.OnClick_SelectLevel("MegaTheme");
    app.Step(0.1);
    EXPECT_EQ(app.State()["screen"], "VsComputer");
}

TEST(BoardSelection, TheSingleBoardsFoldAwayAndBack) {
    App app;
    ReachMainMenu(app);
    app.Tap("PassAndPlay");
    // The boards start unfolded: the first tap hides them and the second brings them back. Half a
    // second lets each fold finish.
    for (const bool shown : {false, true}) {
        app.Tap("MoreBoards");
        app.Step(0.5);
        EXPECT_EQ(app.CanTap("Board:ChristmasTheme"), shown);
    }
}

TEST(BoardSelection, TheNameAndColourPanelStoresBothAndGivesTheCornerButtonsBack) {
    App app;
    ReachMainMenu(app);
    app.Tap("VsComputer");
    app.Tap("Avatar");
    EXPECT_FALSE(app.CanTap("Theme:Jungle"));
    EXPECT_EQ(app.TextOf("Name"), "Player");
    Rename(app, "Name", "Zoë");
    app.Tap("Colour:Yellow");
    app.Tap("Done");
    EXPECT_EQ(Prefs().GetString("PLAYERNAME"), "Zoë");
    EXPECT_EQ(Prefs().GetInt("PLAYERCOLOR"), 3);
    EXPECT_THAT(app.ControlIds(), IsSupersetOf({"Back", "Avatar", "Theme:Jungle"}));
    // Taps in the panel must not have reached the theme buttons beneath it.
    EXPECT_EQ(app.Logged("Theme Button Clicked"), 0);
}

TEST(VsComputerSetup, ANameTakesTwelveCharactersOfAnyScriptAndIsNeverEmpty) {
    App app({.language = "ru"});
    ReachMainMenu(app);
    app.Tap("VsComputer");
    ChooseBoard(app, "BasicTheme");
    // The limit counts characters, not bytes: the ten letters of the first word, a space and one
    // more letter make 12, though they take 23 bytes in UTF-8. An empty name becomes the
    // language's word for a player, and tags are kept as typed.
    const std::pair<const char*, const char*> kCases[]{{"Александра Петровна", "Александра П"},
                                                       {"عبد الرحمن الأول", "عبد الرحمن ا"},
                                                       {"", "Игрок"},
                                                       {"<b>Ann</b>", "<b>Ann</b>"}};
    for (const auto& [typed, stored] : kCases) {
        Rename(app, "Name", typed);
        EXPECT_EQ(Prefs().GetString("PLAYERNAME"), stored);
        EXPECT_EQ(Locator::NetworkService->PlayerName(), stored);
    }
}

TEST(VsComputerSetup, PreviewsTheBoardsCharacterAndReadsABadColourAsRed) {
    App app;
    ReachMainMenu(app);
    // Colours 1 and 2 are green and blue. Both 4 and -1 lie outside the known range and must give
    // red. Boards can share a character: ChristmasTheme uses snow's and BasicTheme valley's.
    const std::tuple<const char*, int, const char*> kCases[]{
        {"JungleTheme_Ladders", 2, "characters/jungle@blue"},
        {"ChristmasTheme", 4, "characters/snow@red"},
        {"EgyptTheme", -1, "characters/egypt@red"},
        {"BasicTheme", 1, "characters/valley@green"}};
    for (const auto& [board, storedColor, picture] : kCases) {
        // Stored before the setup screen opens, so the screen meets the value as a saved one.
        Prefs().SetInt("PLAYERCOLOR", storedColor);
        app.Tap("VsComputer");
        ChooseBoard(app, board);
        EXPECT_EQ(Scenes().FindComponent<VsComputerUi>()->characterImage->sprite.Name(), picture);
        app.Tap("Back");
    }
}

TEST(VsComputerSetup, TheComputerPlaysEverySeatButTheFirst) {
    App app;
    LaunchIntoMatch(app, {"VsComputer", "ValleyTheme", 4});
    EXPECT_EQ(Locator::GameSettings->MaxPlayerCount, 4);
    // The person takes one of the four seats, which leaves 4 - 1 = 3 for the computer.
    EXPECT_EQ(Locator::GameSettings->MaxAiPlayerCount, 3);
    EXPECT_EQ(app.Logged("4P_ValleyTheme"), 1);
}

TEST(PassAndPlaySetup, ShowsASeatForEachPlayerAndNamesTheEmptyOnes) {
    App app({.language = "es"});
    app.Do("pref string PLAYERNAME1 Ana");
    ReachMainMenu(app);
    app.Tap("PassAndPlay");
    ChooseBoard(app, "JungleTheme");
    EXPECT_EQ(IdsStartingWith(app, "Name:").size(), 2u);
    // Goes up from the two seats shown at first, down, and up again, so seats are both added and
    // taken away. It ends on 3, which the look at the third name below needs.
    for (const std::size_t count : {4, 2, 3}) {
        app.Tap("Players:" + std::to_string(count));
        EXPECT_EQ(IdsStartingWith(app, "Name:").size(), count);
        EXPECT_EQ(Locator::GameSettings->MaxPlayerCount, count);
    }
    EXPECT_EQ(app.TextOf("Name:1"), "Ana");
    EXPECT_EQ(app.TextOf("Name:3"), "Jugador 3");

    Rename(app, "Name:1", "");
    Rename(app, "Name:2", "Luis");
    // The field stays empty while the stored name falls back to the default, so the two are
    // checked apart.
    EXPECT_EQ(app.TextOf("Name:1"), "");
    EXPECT_EQ(Prefs().GetString("PLAYERNAME1"), "Jugador 1");
    EXPECT_EQ(Prefs().GetString("PLAYERNAME2"), "Luis");
}

}  // namespace
}  // namespace pellamora
