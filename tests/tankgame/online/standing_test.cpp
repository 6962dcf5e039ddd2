#include "tankgame/online/standing.h"

#include <gtest/gtest.h>

namespace pellamora::Brastow::online {
namespace {

using enum Team;
using Teams = std::vector<Team>;

TEST(TankStanding, TheGameEndsWhenOneTeamIsLeftPlaying) {
    const Teams four{Red, Blue, Yellow, Green};
    const struct {
        const char* what{};
        Standing standing;
        std::optional<Teams> podium;
    } cases[]{
        {"all still play", {four, {}, {}}, std::nullopt},
        {"two still play", {four, {Blue}, {Green}}, std::nullopt},
        {"the last of two", {{Red, Yellow}, {}, {Yellow}}, Teams{Red}},
        {"finishers first, in order", {four, {Yellow, Red}, {Green}}, Teams{Yellow, Red, Blue}},
        {"two of four dropped", {four, {}, {Blue, Green}}, std::nullopt},
        {"two dropped and one home", {four, {Yellow}, {Blue, Green}}, Teams{Yellow, Red}},
        {"a finisher who dropped later", {four, {Red, Blue}, {Red, Green}}, Teams{Red, Blue, Yellow}},
    };
    for (const auto& c : cases) EXPECT_EQ(Podium(c.standing), c.podium) << c.what;
}

TEST(TankStanding, AClientThatComesBackWorksItOutFromThePositions) {
    const Position synced{{Red, 57, false}, {Red, 57, false}, {Red, 57, false}, {Red, 57, false},
                          {Blue, 0},        {Blue, 0, false}, {Blue, 12},       {Blue, 57, false},
                          {Green, 57},      {Green, 57},      {Green, 57},      {Green, 57},
                          {Yellow, 3},      {Yellow, 0},      {Yellow, 0},      {Yellow, 0}};
    // It saw Green finish, and nothing after; its yards are stale.
    const Rejoined rejoined = AfterSync(synced, {{Red, Blue, Yellow, Green}, {Green}, {Blue}});
    EXPECT_EQ(rejoined.finishers, (Teams{Green, Red}));
    EXPECT_EQ(rejoined.turnOrder, (Teams{Blue, Yellow}));
    EXPECT_EQ(rejoined.yards[Blue], (TankIndices{4, 5}));
    EXPECT_EQ(rejoined.yards[Yellow], (TankIndices{13, 14, 15}));
    EXPECT_TRUE(rejoined.yards[Red].empty());
}

}  // namespace
}  // namespace pellamora::Brastow::online
