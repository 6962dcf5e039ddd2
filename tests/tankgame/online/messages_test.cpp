/*
 * Checks that what players of a match send each other is read back only when sender and content
 * are both acceptable. The write functions build a message, and the read functions return either a
 * value or a refusal. The tests of the full state share one valid sync and replace single elements
 * of it, so that a refusal can be traced to one cause. The last test covers the choice of the
 * player who sends that sync.
 */
#include "tankgame/online/messages.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "tankgame/online/base64.h"
#include "tankgame/online/nrbf.h"
#include "tankgame/online/nrbf_streams.h"

namespace pellamora::Brastow::online {
namespace {

using enum Team;
using rooms::List;
using rooms::Value;

constexpr int kOwner = 7;
constexpr int kStandIn = 9;
constexpr int kOther = 8;

TEST(TankMessages, DecisionsCountOnlyFromWhoMayDecideAndOnlyInRange) {
    const TurnAuthority ownTurn{kOwner};
    const TurnAuthority takenOver{kOwner, kStandIn};
    const std::vector<std::string> eligible{"redCharacter1", "redCharacter3"};
    // Valid rolls from the wrong sender and bad rolls from the right one are kept apart, so each
    // row fails for a single reason. A roll is exactly one number from 1 to 6: neither a text "6"
    // nor a list of two sixes will do.
    const struct {
        const char* what{};
        Value content;
        int sender{};
        TurnAuthority turn;
        bool counts{};
    } rolls[]{
        {"the owner's roll", WriteRoll(6), kOwner, ownTurn, true},
        {"the stand-in's roll", WriteRoll(1), kStandIn, takenOver, true},
        {"another player's roll", WriteRoll(3), kOther, takenOver, false},
        {"a stand-in no longer", WriteRoll(3), kStandIn, ownTurn, false},
        {"nobody", WriteRoll(3), 0, {}, false},
        {"a seven", WriteRoll(7), kOwner, ownTurn, false},
        {"a zero", WriteRoll(0), kOwner, ownTurn, false},
        {"a text", List{"6"}, kOwner, ownTurn, false},
        {"two values", List{6, 6}, kOwner, ownTurn, false},
    };
    for (const auto& c : rolls)
        EXPECT_EQ(ReadRoll(c.content, c.sender, c.turn).value.has_value(), c.counts) << c.what;

    EXPECT_EQ(ReadMove(WriteMove("redCharacter3"), kOwner, ownTurn, eligible).value, "redCharacter3");
    EXPECT_FALSE(ReadMove(WriteMove("redCharacter2"), kOwner, ownTurn, eligible).value) << "not eligible";
    EXPECT_FALSE(ReadMove(WriteMove("redCharacter1"), kOther, ownTurn, eligible).value) << "not the owner";
    EXPECT_FALSE(ReadMove(List{1}, kOwner, ownTurn, eligible).value) << "no name";

    // The message carries the missed turns left after the cost. From a full 3 at most 2 can
    // remain, so 3 is refused, while 0 is a valid last one.
    EXPECT_EQ(ReadTimeOut(WriteTimeOut(0), kStandIn, takenOver).value, 0);
    EXPECT_FALSE(ReadTimeOut(WriteTimeOut(3), kStandIn, takenOver).value) << "a time-out always costs one";
    EXPECT_FALSE(ReadTimeOut(WriteTimeOut(-1), kStandIn, takenOver).value);
    EXPECT_FALSE(ReadTimeOut(WriteTimeOut(1), kOther, takenOver).value);
}

class TankSync : public testing::Test {
protected:
    // The team of the tank at each index. The tanks of sync stand in the same order: two red, then
    // two yellow.
    static constexpr std::array kTankTeams{Red, Red, Yellow, Yellow};
    static constexpr std::array kTeams{Yellow, Red};
    const SyncLimits limits{kTankTeams, kTeams};

    // A square's name holds the step that each colour counts for it, and nothing for a colour
    // whose path does not cross it. The first red tank is on red's step 1, which is blue's 40,
    // yellow's 27 and green's 14; "r_b_y57_g_" belongs to yellow alone.
    const StateSync sync{.tanks = {{"redCharacter1", "r1_b40_y27_g14_", true},
                                   {"redCharacter2", "", true},
                                   {"yellowCharacter1", "r_b_y57_g_", false},
                                   {"yellowCharacter2", "", false}},
                         .missedTurnsLeft = {3, 1},
                         .dicePosition = {2.5f, -6, 0},
                         .timerRunning = true,
                         .timerSeconds = 12.5f,
                         .currentTeam = Red,
                         .shownDice = 4,
                         .diceNo = 4};

    // The sync with one element replaced.
    List With(std::size_t index, Value value) const {
        // The eight elements by index: 0 tanks, 1 missed turns left, 2 dice position, 3 timer
        // running, 4 timer seconds, 5 current team, 6 shown dice, 7 pending roll. Tests that
        // replace an element depend on this order.
        List content = WriteStateSync(sync).value();
        content[index] = std::move(value);
        return content;
    }
    static List Shortened(List content) {
        content.pop_back();
        return content;
    }
    // Wraps the list in the same two layers as a real message, so that a refusal comes from the
    // tanks and not from the encoding.
    static Value Tanks(const std::vector<PlayerData>& tanks) { return ToBase64(nrbf::Write(tanks).value()); }
};

TEST_F(TankSync, ComesThroughWhole) {
    EXPECT_EQ(ReadStateSync(WriteStateSync(sync).value(), limits).value, sync);
    // Once a team has finished, the turn order and its counters are shorter than the game.
    StateSync oneFinished = sync;
    oneFinished.missedTurnsLeft = {2};
    EXPECT_EQ(ReadStateSync(WriteStateSync(oneFinished).value(), limits).value, oneFinished);

    StateSync tooLong = sync;
    // One byte over the limit is enough, and the whole sync is then not written.
    tooLong.tanks[1].playerName.assign(nrbf::kMaxTextBytes + 1, 'r');
    EXPECT_FALSE(WriteStateSync(tooLong)) << "no reader would take it";
}

TEST_F(TankSync, ComesThroughFromThePlatformsSerialiser) {
    // Only the two serialised lists come from stored streams; the other six elements are those of
    // our own writer.
    List content = With(0, streams::kFourTanksOfAGameOfTwo);
    content[1] = streams::kTwoCounters;
    EXPECT_EQ(ReadStateSync(content, limits).value, sync);

    // Such a sender keeps a counter for each colour in a game of two as well; the spares are read and kept.
    content[1] = streams::kFourCounters;
    StateSync withSpares = sync;
    // Four counters pass although limits names two teams. Five are refused in the next test, so
    // the bound is the number of colours, not of teams in play.
    withSpares.missedTurnsLeft = {3, 3, 3, 3};
    EXPECT_EQ(ReadStateSync(content, limits).value, withSpares);
}

TEST_F(TankSync, IsRefusedUnlessWholeAndValid) {
    std::vector<PlayerData> offPath = sync.tanks;
    // A real square, but one with no step for red, put under a red tank.
    offPath[0].playerBlock = "r_b_y57_g_";
    std::vector<PlayerData> unknownSquare = sync.tanks;
    // This names red's step without the steps of the other colours, so it matches no square.
    unknownSquare[1].playerBlock = "r5_";
    // Each row spoils one thing in a valid sync. Of the counters {3, 4} only the 4 is too high.
    // NaN has a row of its own because it compares false with both ends of a range and could slip
    // past a check that works for 1e9. "Green" is a team but not one in kTeams, whereas "Purple"
    // is no team at all.
    const struct {
        const char* what{};
        Value content;
    } cases[]{
        {"seven elements", Shortened(WriteStateSync(sync).value())},
        {"not Base64", With(0, "#!")},
        {"another stream", With(0, ToBase64(nrbf::Write(std::vector{1, 2}).value()))},
        {"too few tanks", With(0, Tanks({sync.tanks.begin(), sync.tanks.end() - 1}))},
        {"a square of another colour's path", With(0, Tanks(offPath))},
        {"a square that does not exist", With(0, Tanks(unknownSquare))},
        {"more counts than colours", With(1, ToBase64(nrbf::Write(std::vector{3, 3, 3, 3, 3}).value()))},
        {"no counts at all", With(1, ToBase64(nrbf::Write(std::vector<int>{}).value()))},
        {"too many missed turns left", With(1, ToBase64(nrbf::Write(std::vector{3, 4}).value()))},
        {"a dice far away", With(2, rooms::Vector3{1e9f, 0, 0})},
        {"a dice nowhere", With(2, rooms::Vector3{std::numeric_limits<float>::quiet_NaN(), 0, 0})},
        {"a timer of the wrong type", With(3, 1)},
        {"a negative time", With(4, -1.0f)},
        {"a team not in play", With(5, "Green")},
        {"no team", With(5, "Purple")},
        {"a shown seven", With(6, 7)},
        {"a pending zero", With(7, 0)},
    };
    for (const auto& c : cases) {
        const Checked<StateSync> read = ReadStateSync(c.content, limits);
        EXPECT_FALSE(read.value) << c.what;
        // The reader must also say why it refused.
        EXPECT_FALSE(read.refusal.empty()) << c.what;
    }
}

TEST(TankSyncSender, IsTheFirstPlayerStillInTheGame) {
    // The true marks player 1 as away. Rows for players 2 to 4 therefore show who comes next.
    const std::vector<RoomPlayer> players{{1, true}, {2}, {3}, {4}};
    // Both lists go by the player's place in the room. If nobody qualifies, the first player is
    // chosen even when away. In the last row {3} has an entry for player 1 only, so players 2 to 4
    // do not qualify and the answer falls back to 1.
    const struct {
        const char* what;
        std::array<bool, 4> outOfGame;
        std::vector<int> missedTurnsLeft;
        int sender;
    } cases[]{
        {"not one the service keeps away", {}, {3, 3, 3, 3}, 2},
        {"not one out of the game", {false, true}, {3, 3, 3, 3}, 3},
        {"not one with no turns left", {}, {3, 0, 3, 3}, 3},
        {"else the first of the room", {false, true, true, true}, {3, 3, 3, 3}, 1},
        {"lists shorter than the room", {}, {3}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SyncSender(players, c.outOfGame, c.missedTurnsLeft), c.sender) << c.what;
}

}  // namespace
}  // namespace pellamora::Brastow::online
