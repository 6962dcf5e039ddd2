/*
 * Checks three kinds of display in a running match: the confetti at a win, the endless pulse of
 * the tutorial's button and the aids shown to developers. Each test starts its own App, loads a
 * match into it and then looks up the live component in the scene, so the match must be loaded
 * before the lookup.
 */
#include "board/camera/camera_outline.h"
#include "board/dice/test_dice_number.h"
#include "board/effects/change_animation.h"
#include "board/effects/test_spawner.h"
#include "board/map/map_gizmos.h"
#include "engine/render/particles.h"
#include "support/app/board_match.h"
#include "ui/match/stats_ui.h"

namespace pellamora {
namespace {

using namespace testing_support;

TEST(MatchEffects, TheConfettiWaitsForTheWin) {
    App app;
    LoadMatch(app);
    const auto& confetti = *Scenes().Find("Confetti")->GetInChildren<ParticleSystem>();
    // Cell 99 is one step short of a win on a board of 100, so one turn brings the confetti.
    PutOnCell(1, 99);
    EXPECT_FALSE(confetti.IsPlaying());
    TakeTurn(app, 1);
    app.Step(0.1);
    EXPECT_TRUE(confetti.IsPlaying());
}

TEST(MatchEffects, TheTutorialsButtonGoesOnSwellingAndShrinking) {
    App app;
    LoadMatch(app, {.tutorialProgress = 1});
    // A reference, not a copy, so that each condition below sees the scale as it is after the
    // latest step.
    const Vec2& scale = Scenes().FindComponent<ChangeAnimation>()->Object().transform.scale;
    app.StepUntil(
        "the swell", [&] { return scale.x > 1.04f; }, 2);
    app.StepUntil(
        "the shrink", [&] { return scale.x < 1.01f; }, 2);
    // A second swell shows that the animation repeats; one that ran once would pass the first two
    // waits.
    app.StepUntil(
        "the next swell", [&] { return scale.x > 1.04f; }, 2);
}

class DeveloperAids : public testing::TestWithParam<bool> {};

TEST_P(DeveloperAids, AreInAMatchOnlyWithTheirFlag) {
    const bool developer = GetParam();
    App app({.moreFlags = developer ? std::vector<std::string>{"--developer"} : std::vector<std::string>{}});
    LoadMatch(app);
    // Test needs its namespace here, because inside a test body the plain name means the base
    // class from GoogleTest.
    const std::vector<std::pair<const char*, bool>> aids{
        {"cell outlines", Scenes().FindComponent<BlockDebug>() != nullptr},
        {"board bounds", Scenes().FindComponent<MapBoundsDebug>() != nullptr},
        {"camera outline", Scenes().FindComponent<CameraOutline>() != nullptr},
        {"copy dropper", Scenes().FindComponent<pellamora::Test>() != nullptr},
        {"dice field", Scenes().FindComponent<TestDiceNumber>() != nullptr},
        {"frame rate", Scenes().FindComponent<StatsUi>() != nullptr}};
    for (const auto& [aid, present] : aids) EXPECT_EQ(present, developer) << aid;
}

INSTANTIATE_TEST_SUITE_P(, DeveloperAids, testing::Bool(),
                         [](const auto& test) { return test.param ? "WithTheFlag" : "WithoutIt"; });

}  // namespace
}  // namespace pellamora
