/*
 * Puts single board components on bare objects, with no match loaded, and checks what they have
 * done after a given number of frames or seconds. Time moves only when a test asks for it, so
 * components are added first and results read afterwards.
 */
#include "board/effects/ambient_motion.h"
#include "board/effects/change_block_sprites.h"
#include "board/effects/meteor.h"
#include "board/effects/rotate.h"
#include "board/effects/test_spawner.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine/engine_test.h"

namespace pellamora {
namespace {

using BoardEffects = testing_support::EngineTest;

TEST_F(BoardEffects, NumberedTilesSkipTheStartAndClearWhatTheSheetLacks) {
    const Sprite plain("boards/basic/tiles/blank");
    GameObject& cells = NewObject();
    // A child's index is its cell number: 0 is the start, and 101 lies one past the last tile.
    for (int i = 0; i <= 101; ++i) cells.AddChild("Cell").Add<SpriteRenderer>(plain);
    cells.Add<ChangeBlockSprites>(cells, "boards/basic/blocks", "basic");
    Frames();

    const auto spriteOf = [&](int cell) { return cells.Child(cell).Get<SpriteRenderer>()->sprite; };
    EXPECT_EQ(spriteOf(0), plain);
    // The closing sign matters, since Block_1 alone would also match Block_10 and Block_100.
    EXPECT_THAT(spriteOf(1).Name(), testing::HasSubstr("#Block_1@"));
    EXPECT_THAT(spriteOf(100).Name(), testing::HasSubstr("#Block_100@"));
    EXPECT_FALSE(spriteOf(101));
}

TEST_F(BoardEffects, RotateShowsTheBackAfterHalfATurn) {
    GameObject& coin = NewObject();
    coin.transform.scale = {2, 2};
    coin.Add<Rotate>();
    Seconds(0.9);
    // A quarter turn shows the coin edge on, with no width; the next one mirrors it to -2.
    EXPECT_NEAR(coin.transform.scale.x, 0, 0.1);
    Seconds(0.9);
    EXPECT_NEAR(coin.transform.scale.x, -2, 0.01);
    EXPECT_EQ(coin.transform.scale.y, 2);
}

TEST_F(BoardEffects, AMeteorIsPushedOnceAndFliesAgainAndAgain) {
    GameObject& meteor = NewObject();
    meteor.Add<Rigidbody>();
    meteor.Add<FairyMeteorAddForceDemo>(100, Vec3(1, -0.5f, 0));
    Seconds(3);
    // One push gives a steady 2 units a second, so 6 after three seconds. A push repeated each
    // frame would carry it much further.
    EXPECT_NEAR(meteor.Position().x, 6, 0.1);
    EXPECT_NEAR(meteor.Position().y, -3, 0.1);

    meteor.Add<AmbientMotion>(PropMotion::Meteor);
    Seconds(60);
    // Unbroken flight would add about 120 units in this minute, so staying below 20.2 means that
    // it started over.
    EXPECT_LT(meteor.Position().x, 6 + 2 * 7.1);
}

TEST_F(BoardEffects, TheSpaceKeyDropsACopyForFiveSeconds) {
    Templates().Register("Thing", [](GameObject&) {});
    NewObject().Add<pellamora::Test>("Thing");
    Frames(2);
    EXPECT_FALSE(Scenes().Find("Thing(Clone)"));

    Input().Report(input::KeyPressed{Key::Space});
    // The copy is still there at 4.9 seconds and gone by 5.2.
    Seconds(4.9);
    EXPECT_TRUE(Scenes().Find("Thing(Clone)"));
    Seconds(0.3);
    EXPECT_FALSE(Scenes().Find("Thing(Clone)"));
}

}  // namespace
}  // namespace pellamora
