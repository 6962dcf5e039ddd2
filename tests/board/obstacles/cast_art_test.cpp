/*
 * Checks that the drawings and animations of the cast fit together, using the real asset files. It
 * walks through the rigs to find parts without a drawing, through the avatars to find missing
 * clips, and renders the result pictures to find two that look alike. The curve along which snakes
 * wind is tested by its geometry alone.
 */
#include "board/obstacles/views/avatars.h"
#include "board/obstacles/views/curve.h"
#include "core/game_types.h"
#include "core/prelude.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/storage/assets.h"
#include "support/engine/engine_test.h"

namespace pellamora {
namespace {

class CastArt : public testing_support::EngineTest {
protected:
    // Screenshots need a camera to show what the tests put into the scene.
    CastArt() { NewObject().Add<Camera>(); }

    // Hashes the raw bytes, four for each pixel. The pixels are held in a local because the string
    // view only points at them.
    std::size_t Fingerprint() {
        const auto pixels = engine.TakeScreenshot().pixels;
        return std::hash<std::string_view>{}(
            {reinterpret_cast<const char*>(pixels.data()), pixels.size() * 4});
    }
};

TEST_F(CastArt, EveryPartOfEveryRigIsInItsDrawing) {
    for (const std::string folder : {"characters/", "obstacles/", "obstacles/snakes/", "obstacles/gates/"}) {
        for (const std::string& name : assets::List("animations/" + folder, ".toml")) {
            const auto rig = RigDefinition::Load(folder + name);
            for (const RigDefinition::Part& part : rig->parts) {
                // A part may lack a picture of its own, and then there is nothing to look for.
                if (part.picture.empty()) continue;
                // A picture that starts with # names an element within the rig's own drawing, so
                // the path of that drawing goes in front; other pictures are complete names
                // already.
                const Sprite sprite(part.picture.starts_with('#') ? rig->art + part.picture : part.picture);
                EXPECT_FALSE(sprite.Bounds().IsEmpty()) << sprite.Name();
            }
        }
    }
}

TEST_F(CastArt, EveryAvatarHasTheEightMovesAndATurnIndicator) {
    // Must come first, since the avatars below are created from these templates by name.
    RegisterAvatarTemplates();
    for (const auto* map : {"Jungle", "Snow", "Egypt", "Valley", "Basic", "Christmas", "Mega"}) {
        for (const AvatarColor color : kAvatarColors) {
            const GameObject& avatar = Templates().Instantiate(fmt::format("{}Theme/{}", map, NameOf(color)));
            const Animator* figure = avatar.GetInChildren<Animator>();
            // A ride hides the first renderer, which must not be the indicator.
            ASSERT_EQ(avatar.GetInChildren<Renderer>(), figure);
            EXPECT_TRUE(avatar.GetInChildren<ClipPlayer>());
            // Further clips are allowed; only these eight are required.
            EXPECT_THAT(figure->ClipNames(),
                        testing::IsSupersetOf({"Idle_Front", "Idle_Back", "Walk_Front", "Walk_Back", "Climb",
                                               "Jump", "Snake_In", "Snake_Out"}));
        }
    }
}

TEST_F(CastArt, TheSixteenResultClipsAllLookDifferent) {
    auto& result = NewObject().Add<ClipPlayer>("characters/result");
    std::set<std::size_t> pictures;
    for (const auto* theme : {"jungle", "snow", "egypt", "valley"}) {
        for (const AvatarColor color : kAvatarColors) {
            result.Play(fmt::format("{}{}", theme, NameOf(color)));
            // The new clip has to be drawn before the picture is taken, or the previous one would
            // be hashed again.
            Frames();
            pictures.insert(Fingerprint());
        }
    }
    // Four themes times four colours. Equal pictures fall together in the set, so one repeated
    // look lowers the count.
    EXPECT_EQ(pictures.size(), 16u);
}

TEST(Curve, JoinsItsEndsAtAnEvenPaceEvenWhenTheyMeet) {
    const Curve snake = Curve::Winding({1, 6}, {-2, 0}, 0.3f, 0.8f);
    EXPECT_LT(Length(snake.At(0) - Vec2(1, 6)), 1e-3f);
    EXPECT_LT(Length(snake.At(1) - Vec2(-2, 0)), 1e-3f);
    for (int i = 0; i < 50; ++i) {
        // Equal steps of the parameter must cover equal distances, a fiftieth of the length each.
        // The tolerance allows for the straight line between two points being shorter than the
        // curve.
        EXPECT_NEAR(Length(snake.At((i + 1) / 50.0f) - snake.At(i / 50.0f)), snake.Length() / 50, 0.005f);
    }
    // With both ends in one place the length could be zero; a division by it would give NaN, which
    // fails this comparison.
    EXPECT_LT(Length(Curve::Winding({2, 2}, {2, 2}, 0.3f, 1).At(0.5f) - Vec2(2, 2)), 1e-3f);
}

}  // namespace
}  // namespace pellamora
