/*
 * Checks when a tank game is over and how a returning client rebuilds the standing from the tanks'
 * positions. Both work on the teams of the game, those that have finished and those that have
 * dropped out. The positions settle who is home, while earlier knowledge or another client's list
 * settles the order.
 */
#include "tankgame/online/standing.h"

#include <gtest/gtest.h>

namespace pellamora::Brastow::online {
namespace {

using enum Team;
using Teams = std::vector<Team>;

TEST(TankStanding, TheGameEndsWhenOneTeamIsLeftPlaying) {
    const Teams four{Red, Blue, Yellow, Green};
    // Each standing lists the teams, the finishers in order and the dropped. Once a single team is
    // left, the expected winner is the last finisher, or the team left if none has finished. In
    // the last row Red is both finished and dropped but counts once, which leaves only Yellow
    // playing.
    const struct {
        const char* what{};
        Standing standing;
        std::optional<Team> winner;
    } cases[]{
        {"all still play", {four, {}, {}}, std::nullopt},
        {"two still play", {four, {Blue}, {Green}}, std::nullopt},
        {"the last of two", {{Red, Yellow}, {}, {Yellow}}, Red},
        {"the last to finish", {four, {Yellow, Red}, {Green}}, Red},
        {"two of four dropped", {four, {}, {Blue, Green}}, std::nullopt},
        {"two dropped and one home", {four, {Yellow}, {Blue, Green}}, Yellow},
        {"three dropped", {four, {}, {Red, Blue, Green}}, Yellow},
        {"a finisher who dropped later", {four, {Red, Blue}, {Red, Green}}, Blue},
    };
    for (const auto& c : cases) EXPECT_EQ(Winner(c.standing), c.winner) << c.what;
}

TEST(TankStanding, AClientThatComesBackWorksItOutFromThePositions) {
    const Position synced{{Red, 57, false}, {Red, 57, false}, {Red, 57, false}, {Red, 57, false},
                          {Blue, 0},        {Blue, 0, false}, {Blue, 12},       {Blue, 57, false},
                          {Green, 57},      {Green, 57},      {Green, 57},      {Green, 57},
                          {Yellow, 3},      {Yellow, 0},      {Yellow, 0},      {Yellow, 0}};
    // Green is known to be home, so it stays ahead of Red, whose four tanks on 57 are discovered
    // only now. Blue is expected in the turn order although it is listed as dropped.
    const Standing known{{Red, Blue, Yellow, Green}, {Green}, {Blue}};
    // It saw Green finish, and nothing after; its yards are stale.
    const Rejoined rejoined = AfterSync(synced, known);
    EXPECT_EQ(rejoined.finishers, (Teams{Green, Red}));
    EXPECT_EQ(rejoined.turnOrder, (Teams{Blue, Yellow}));
    // Yards hold indices into the whole position, not tank numbers within a team. Index 5 counts
    // although that tank is not shown.
    EXPECT_EQ(rejoined.yards[Blue], (TankIndices{4, 5}));
    EXPECT_EQ(rejoined.yards[Yellow], (TankIndices{13, 14, 15}));
    EXPECT_TRUE(rejoined.yards[Red].empty());

    // The order that another client saw settles the rest, but only for teams that are home.
    Position bothHome(kTanksPerTeam, {Red, 57, false});
    bothHome.insert(bothHome.end(), kTanksPerTeam, {Green, 57, false});
    bothHome.push_back({Blue, 12});
    const Standing none{{Red, Blue, Green}, {}, {}};
    EXPECT_EQ(AfterSync(bothHome, none, Teams{Green, Red}).finishers, (Teams{Green, Red}));
    // Blue has a tank on 12, so its place in the given order is ignored; Red is home but not
    // named, and follows Green.
    EXPECT_EQ(AfterSync(bothHome, none, Teams{Blue, Green}).finishers, (Teams{Green, Red}));
    EXPECT_EQ(AfterSync(bothHome, none).finishers, (Teams{Red, Green}));
}

}  // namespace
}  // namespace pellamora::Brastow::online
