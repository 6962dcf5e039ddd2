/*
 * Follows single walks of a piece and checks the cells it passes, its clips, sounds, timing and
 * facing. Watch starts the piece's turn directly, without dice, and samples the match after every
 * frame until the routine ends; the tests then compare what was gathered. Sounds and cells come
 * from objects shared by the whole match, so Watch sets both before each walk.
 */
#include "board/map/map.h"
#include "board/match.h"
#include "board/piece/player_movement.h"
#include "board/piece/player_orientation.h"
#include "board/turn/check_player_status.h"
#include "engine/animation/animator.h"
#include "support/app/board_match.h"
#include "ui/audio/audio_manager.h"

namespace pellamora {
namespace {

using namespace testing_support;
using testing::ElementsAre;

constexpr double kFrame = 1.0 / 60;

class PieceWalk : public testing::Test {
protected:
    /// What was seen of piece 1 while it walked.
    struct Walk {
        std::vector<int> cells;
        std::set<std::string> clips;
        std::set<std::string> sounds;
        float highestLift = 0;
        double seconds = 0;
    };

    void SetUp() override { LoadMatch(app); }

    static bool IsSounding(SoundType type, std::string_view name) {
        return AudioManager::instance->SourceOf(type, name)->IsPlaying();
    }

    Walk Watch(int from, int to, int roll = 1) {
        PutOnCell(1, from);
        // Sounds left from loading or an earlier walk would otherwise be counted for this one.
        AudioManager::instance->StopAllSounds();
        Player& piece = Piece(1);
        const IBlock& start = MatchMap().GetBlock(from);
        Walk walk{.cells = {from}};
        // The routine's own end decides how long to watch, so the time gathered is that of the
        // whole turn, to the frame.
        for (const auto turn = piece.StartRoutine(piece.PlayTurn(to, roll)); turn.IsRunning();
             walk.seconds += kFrame) {
            app.Step(kFrame);
            // A cell is noted only when it changes, so waiting on one does not repeat it.
            if (CellOf(app, 1) != walk.cells.back()) walk.cells.push_back(CellOf(app, 1));
            walk.clips.emplace(piece.Animator->ClipName());
            // A lift raises the cell the piece leaves, so its height above its resting place is
            // measured there.
            walk.highestLift = std::max(walk.highestLift,
                                        start.BlockTransform().Position().y - start.BlockMeta().Position.y);
            if (IsSounding(SoundType::OtherSounds, "GateSound")) walk.sounds.emplace("GateSound");
            if (IsSounding(SoundType::PlayerSounds, "PlayerChange")) walk.sounds.emplace("PlayerChange");
        }
        EXPECT_LT(Length(piece.Object().Position() - MatchMap().GetBlock(to).BlockMeta().Center), 0.001f);
        EXPECT_FALSE(IsSounding(SoundType::PlayerSounds, "PlayerWalk"));
        return walk;
    }

    App app;
};

TEST_F(PieceWalk, CrossesADetourOnItsWayIntoOrPastTheCellBehindIt) {
    // The detour before cell 40 has the numbers 101 to 103, after the goal at 100. It is crossed
    // whether the walk ends on 40 or goes beyond.
    EXPECT_THAT(Watch(38, 41).cells, ElementsAre(38, 39, 101, 102, 103, 40, 41));
    EXPECT_THAT(Watch(39, 40).cells, ElementsAre(39, 101, 102, 103, 40));
}

TEST_F(PieceWalk, IsLiftedUpACliffAndHopsDownFromOne) {
    const Walk level = Watch(3, 5);
    EXPECT_EQ(level.highestLift, 0);
    EXPECT_FALSE(level.clips.contains("Jump"));

    EXPECT_GT(Watch(58, 59).highestLift, 1);
    EXPECT_TRUE(Watch(62, 63).clips.contains("Jump"));
    const IBlock& lift = MatchMap().GetBlock(58);
    // By the end of the later walk the lift has returned exactly to its resting place.
    EXPECT_EQ(lift.BlockTransform().Position(), lift.BlockMeta().Position);
}

TEST_F(PieceWalk, TakesATenthOfASecondLessForEachStepAtFastSpeed) {
    const double normal = Watch(3, 8).seconds;
    PlayerMovement::speedChange = -0.1f;
    // Five steps from 3 to 8, each 0.1 seconds shorter, make 0.5.
    EXPECT_NEAR(normal - Watch(3, 8).seconds, 0.5, 0.02);
}

TEST_F(PieceWalk, SoundsTheGateAndTheChangeOfPlayer) {
    // Leaving the start sounds the gate, while a six keeps the turn and so brings no change of
    // player. The 1 below passes the turn, and the last six does neither.
    EXPECT_THAT(Watch(0, 1, 6).sounds, ElementsAre("GateSound"));
    EXPECT_THAT(Watch(3, 4, 1).sounds, ElementsAre("PlayerChange"));
    EXPECT_THAT(Watch(3, 9, 6).sounds, ElementsAre());
}

TEST_F(PieceWalk, FacesByWhereTheNextCellLies) {
    Player& piece = Piece(1);
    PutOnCell(1, 14);
    // The piece keeps its facing between calls, so the order of the checks below matters.
    const auto facing = [&](int cell) {
        piece.PlayerOrientation->UpdatePlayerFace(cell);
        return std::pair(piece.Object().transform.scale.x, piece.PlayerData.CurrentPlayerFace);
    };
    EXPECT_EQ(facing(8), std::pair(1.0f, PlayerFace::Front));
    EXPECT_EQ(facing(27), std::pair(1.0f, PlayerFace::Back)) << "straight above";
    EXPECT_EQ(facing(15), std::pair(-1.0f, PlayerFace::Front)) << "level, and to the left";
    // There is no such cell, so the piece keeps the facing of the check before.
    EXPECT_EQ(facing(MatchMap().MapData.MapSize + 1), std::pair(-1.0f, PlayerFace::Front));
}

TEST_F(PieceWalk, DoesNotLandOnceAnOnlineMatchHasEndedEarly) {
    PutOnCell(1, 1);
    Player& piece = Piece(1);
    piece.StartRoutine(piece.PlayTurn(2, 1));
    // Set after the walk has begun, so the step is still finished, but nothing that follows a
    // landing happens: no obstacle and no end of turn.
    CheckPlayerStatus::gameOver = true;
    app.Step(10);
    EXPECT_EQ(CellOf(app, 1), 2) << "the ladder there is not climbed";
    EXPECT_FALSE(piece.IsTurnComplete());
    EXPECT_FALSE(IsSounding(SoundType::PlayerSounds, "PlayerWalk"));
}

}  // namespace
}  // namespace pellamora
