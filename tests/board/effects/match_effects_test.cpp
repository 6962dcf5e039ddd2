#include "board/effects/change_animation.h"
#include "engine/render/particles.h"
#include "support/app/board_match.h"

namespace pellamora {
namespace {

using namespace testing_support;

TEST(MatchEffects, TheConfettiWaitsForTheWin) {
    App app;
    LoadMatch(app);
    const auto& confetti = *Scenes().Find("Confetti")->GetInChildren<ParticleSystem>();
    PutOnCell(1, 99);
    EXPECT_FALSE(confetti.IsPlaying());
    TakeTurn(app, 1);
    app.Step(0.1);
    EXPECT_TRUE(confetti.IsPlaying());
}

TEST(MatchEffects, TheTutorialsButtonGoesOnSwellingAndShrinking) {
    App app;
    LoadMatch(app, {.tutorialProgress = 1});
    const Vec2& scale = Scenes().FindComponent<ChangeAnimation>()->Object().transform.scale;
    app.StepUntil(
        "the swell", [&] { return scale.x > 1.04f; }, 2);
    app.StepUntil(
        "the shrink", [&] { return scale.x < 1.01f; }, 2);
    app.StepUntil(
        "the next swell", [&] { return scale.x > 1.04f; }, 2);
}

}  // namespace
}  // namespace pellamora
