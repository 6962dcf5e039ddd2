/*
 * Checks which colour and name each seat of a match receives. SeatColors is first tried on its
 * own, with four seats asked in turn around one chosen colour. The match tests drive a running
 * App: they store preferences or a player name, load a match and read its pieces back as JSON, so
 * those values have to be written before LoadMatch.
 */
#include "board/players/player_names.h"
#include "board/players/seat_colors.h"
#include "core/locator.h"
#include "engine/base/utf8.h"
#include "online/service/network_service.h"
#include "support/app/board_match.h"
#include "ui/match/game_hud.h"

namespace pellamora {
namespace {

using namespace testing_support;
using enum AvatarColor;
using testing::ElementsAre;

std::vector<AvatarColor> HandOut(SeatColors colors, AvatarColor chosen) {
    std::vector<AvatarColor> seats;
    seats.reserve(4);
    // Seat 0 passes false and receives the chosen colour; the later seats pass true and share out
    // the others.
    for (int seat = 0; seat < 4; ++seat) seats.push_back(colors.GetAvatarColor(seat > 0, seat, chosen));
    return seats;
}

std::vector<std::string> OfEachPiece(const App& app, const char* key) {
    std::vector<std::string> values;
    for (const Json& piece : Match(app)["pieces"]) values.push_back(piece[key]);
    return values;
}

TEST(SeatColors, NoTwoSeatsShareAColourHoweverTheyAreShuffled) {
    // From the chosen Green the order is read onwards and wraps round: Yellow, Red, then Blue.
    EXPECT_THAT(HandOut({{Blue, Green, Yellow, Red}}, Green), ElementsAre(Green, Yellow, Red, Blue));
    SeatColors colors;
    // The do form also checks the starting order. The result's found turns false once the
    // permutations wrap round to the sorted order, which ends the loop.
    do {
        for (const AvatarColor chosen : kAvatarColors) {
            const std::vector<AvatarColor> seats = HandOut(colors, chosen);
            EXPECT_EQ(seats[0], chosen);
            EXPECT_THAT(seats, testing::UnorderedElementsAreArray(kAvatarColors));
        }
    } while (std::ranges::next_permutation(colors.colorIntegers).found);
}

TEST(LocalPlayers, ComputersAreNumberedUnlessThereIsOnlyOne) {
    App app;
    app.Do("pref int PLAYERCOLOR 2");
    LoadMatch(app, {.mode = GameMode::VS_COMPUTER});
    EXPECT_EQ(OfEachPiece(app, "name")[1], "COMPUTER");

    Locator::NetworkService->SetPlayerName("Ada");
    LoadMatch(app, {.mode = GameMode::VS_COMPUTER, .players = 3});
    // The numbers follow the seats, so with the human in seat 1 the first computer is number 2.
    EXPECT_THAT(OfEachPiece(app, "name"), ElementsAre("Ada", "COMPUTER 2", "COMPUTER 3"));
    EXPECT_EQ(OfEachPiece(app, "colour")[0], "Blue");
}

TEST(LocalPlayers, PassAndPlayTakesWhatIsStoredForEachSeat) {
    App app;
    app.Do("pref string PLAYERNAME2 Bo");
    app.Do("pref string PLAYERCOLOR1 Yellow");
    // This text names no colour, so seat 3 falls back to Blue, just as seat 2 shows Green with
    // nothing stored.
    app.Do("pref string PLAYERCOLOR3 ../Main");
    LoadMatch(app, {.players = 3});
    EXPECT_THAT(OfEachPiece(app, "name"), ElementsAre("", "Bo", ""));
    EXPECT_THAT(OfEachPiece(app, "colour"), ElementsAre("Yellow", "Green", "Blue"));
}

TEST(LocalPlayers, ABotMatchHasNamedOpponentsNoMatchDisplayAndStartsAfterItsTransition) {
    App app;
    BeginLoadingMatch(app, {.mode = GameMode::ONLINE1, .players = 4});
    app.Step(10);
    EXPECT_EQ(app.State()["screen"], "Transition1");
    EXPECT_EQ(Match(app)["turn"], nullptr);

    app.WaitFor("screen", nullptr);
    EXPECT_EQ(app.Logged("Start Player Turn 1"), 1);
    EXPECT_EQ(Scenes().FindComponent<GameHud>(), nullptr);
    for (int seat = 1; seat < 4; ++seat) {
        EXPECT_THAT(PlayerNames::NamesArr(), testing::Contains(OfEachPiece(app, "name")[seat]));
    }
}

TEST(LocalPlayers, EveryOpponentNameIsOneShortWord) {
    App app;
    // The exact count is pinned, so adding or removing a name means changing this number too.
    EXPECT_EQ(PlayerNames::NamesArr().size(), 1741u);
    for (const std::string& name : PlayerNames::NamesArr()) {
        EXPECT_THAT(utf8::Length(name), testing::AllOf(testing::Ge(2u), testing::Le(8u))) << name;
        EXPECT_EQ(name.find_first_of(" .,-_'"), std::string::npos) << name;
    }
}

TEST(LocalPlayers, AGameTypeWithoutTurnsLeavesThePiecesStanding) {
    App app;
    app.ExpectError("There are no turns for this type of game");
    LoadMatch(app);
    Locator::GameSettings->GameType = GameType::LUDO;
    LoadMatch(app, {.mode = GameMode::VS_COMPUTER});
    app.Try("tap Dice:1");
    app.Step(5);
    EXPECT_EQ(Match(app)["turn"], nullptr);
    EXPECT_EQ(Match(app)["pieces"].size(), 2u);
}

}  // namespace
}  // namespace pellamora
