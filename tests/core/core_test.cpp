/*
 * Exercises the logger, stored settings, shuffling, the time scale and timed movement on a bare
 * engine, without loading the game. Log output is compared through the fixture's log, and time
 * passes only as Frames is called, so the movement tests can state on which frame something
 * happens.
 */
#include "core/locator.h"
#include "core/main_object.h"
#include "core/persistent_data.h"
#include "core/utility.h"
#include "engine/storage/preferences.h"
#include "support/engine/engine_test.h"

namespace pellamora {
namespace {

using testing::ElementsAre;
using CoreTest = testing_support::EngineTest;

TEST_F(CoreTest, TheLoggerTagsLinesRoutesThemBySeverityAndFilters) {
    CLogger::SNLLogger logger;
    logger.Log(LogFilter::Error, "bad");
    logger.Log(LogFilter::Warning, "odd");
    // Set only after the error and the warning, so from here on the Info line is dropped and the
    // Gameplay line passes.
    logger.LogFilter = LogFilter::Gameplay;
    logger.Log(LogFilter::Info, "hidden");
    logger.Log(LogFilter::Gameplay, "turn");
    EXPECT_THAT(log, ElementsAre("[Info] Logger Initialized", "Error: [Error] bad", "Warning: [Warning] odd",
                                 "[Gameplay] turn"));
    EXPECT_EQ(CLogger::SNLLogger::GetFormattedMessage("UI", "teal", "x"),
              "<b>[UI] <color=teal>x</color></b>");
}

TEST_F(CoreTest, ReadingAMissingSettingStoresItsDefaultButAnotherTypeIsLeftAlone) {
    PersistentDataPlayerPrefs data;
    EXPECT_EQ(data.GetData<std::string>(PersistentDataType::PLAYERCOLOR1, "Red"), "Red");
    // The stored value is text, so a request for an int returns the given 5 and must not overwrite
    // "Red".
    EXPECT_EQ(data.GetData(PersistentDataType::PLAYERCOLOR1, 5), 5);
    EXPECT_EQ(Prefs().GetString("PLAYERCOLOR1"), "Red");

    data.SaveData(PersistentDataType::PLAYERSPEED, -0.1f);
    EXPECT_EQ(data.GetData(PersistentDataType::PLAYERSPEED, 0.0f), -0.1f);
    // Each reset draws a new name of eight digits from 0 to 8. Fifty resets give 400 digits,
    // enough for a stray 9 to be very likely to show.
    for (int draw = 0; draw < 50; ++draw) {
        data.ResetToDefault();
        EXPECT_THAT(Prefs().GetString("PLAYERNAME"), testing::MatchesRegex("[0-8]{8}"));
    }
}

TEST(Utility, AShuffleDrawsOnceForEachPlaceButTheFirstAndKeepsEveryElement) {
    // The dice tables are shuffled with the run's generator: a draw too many would change every later roll.
    for (const std::vector<int>& values : {std::vector<int>{}, {7}, {1, 2, 3, 4, 5}}) {
        Random random(3);
        Random expected(3);
        std::vector<int> shuffled = values;
        Utility::ShuffleArray(random, shuffled);
        // Five values take four draws, for places 5 down to 2; an empty list or a single value
        // takes none.
        for (int place = static_cast<int>(values.size()); place >= 2; --place) expected.Next();
        // Both generators began with the same seed, so their next numbers agree if the shuffle
        // used the expected number of draws.
        EXPECT_EQ(random.Next(), expected.Next()) << values.size();
        std::ranges::sort(shuffled);
        EXPECT_EQ(shuffled, values);
    }
}

TEST_F(CoreTest, MainSetsTheTimeScaleOnlyWhileNothingElseOwnsIt) {
    GameObject& main = NewObject("Main");
    main.Add<Main>();
    Locator::GameSettings = &main.Add<GameSettings>();
    Locator::GameSettings->GameSpeed = 2;
    GameObject& owner = NewObject("Owner");
    // While this component exists, Main must leave the scale alone, even though GameSpeed asks for
    // 2.
    Main::timeScaleOwner = &owner.Add<Component>();

    Time().scale = 0;
    Frames(2);
    EXPECT_EQ(Time().scale, 0);
    owner.Destroy();
    Frames(2);
    EXPECT_EQ(Time().scale, 2) << "the owner's end gives the time scale back";
    // The settings component belongs to this test's objects, so the locator must not keep pointing
    // to it.
    Locator::GameSettings = {};
}

class MoveTest : public CoreTest {
protected:
    RoutineHandle Move(float time, bool jump) {
        return host.StartRoutine(Utility::MoveTo(piece, {0, 0, 0}, goal, time, jump));
    }

    const Vec3 goal{4, -2, 0};
    // The routine runs on an object other than the piece, so destroying the piece does not take
    // the routine's host away.
    Component& host = NewObject().Add<Component>();
    Handle<GameObject> piece = NewObject();
};

TEST_F(MoveTest, ArrivesOnTimeAndEndsAFrameLater) {
    Frames();
    const RoutineHandle move = Move(1, /*jump=*/false);
    Frames(58);
    EXPECT_NE(piece->Position(), goal);
    // The 59th frame after the start puts the piece on the goal; the routine needs one more to
    // end.
    Frames();
    EXPECT_EQ(piece->Position(), goal);
    EXPECT_TRUE(move.IsRunning());
    Frames();
    EXPECT_FALSE(move.IsRunning());
}

TEST_F(MoveTest, AHopWaitsRisesToTheSideItFacesAndLands) {
    // A negative x scale makes the piece face left, which is why the hop rises to x = -0.5
    // although the goal lies to the right.
    piece->transform.scale.x = -1;
    const RoutineHandle move = Move(0.5f, /*jump=*/true);
    Frames(17);
    EXPECT_EQ(piece->Position(), Vec3());
    Frames(30);
    EXPECT_EQ(piece->Position(), Vec3(-0.5f, 0.5f, 0));
    Frames(31);
    EXPECT_EQ(piece->Position(), goal);
    EXPECT_FALSE(move.IsRunning());
}

TEST_F(MoveTest, InStepsLiesOnWholeStepsFromItsStartAndNeverPastTheTarget) {
    Frames();
    // Neither 4 nor -2 is a multiple of 0.3. The last whole step in x is 13 * 0.3 = 3.9, and the
    // final frame sets the goal itself.
    const float step = 0.3f;
    host.StartRoutine(Utility::MoveTo(piece, {0, 0, 0}, goal, 1, /*jump=*/false, step));
    for (int frame = 0; frame < 58; ++frame) {
        Frames();
        const Vec3 at = piece->Position();
        for (const float along : {at.x, at.y}) {
            EXPECT_NEAR(along / step, std::round(along / step), 1e-3f) << "frame " << frame;
        }
        EXPECT_LE(at.x, goal.x);
        EXPECT_GE(at.y, goal.y);
    }
    Frames();
    EXPECT_EQ(piece->Position(), goal);
}

TEST_F(MoveTest, EndsOnTheTargetWithNoTimeAndQuietlyWhenThePieceGoes) {
    for (const float time : {0.0f, -0.1f}) {
        piece->SetPosition({});
        Move(time, /*jump=*/false);
        // No frame passes before this check, so the first step has to run as the routine is
        // started.
        EXPECT_EQ(piece->Position(), goal);
    }
    const RoutineHandle move = Move(5, /*jump=*/false);
    piece->Destroy();
    Frames(2);
    EXPECT_FALSE(move.IsRunning());
}

}  // namespace
}  // namespace pellamora
