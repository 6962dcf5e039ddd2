/*
 * Covers animators, clip players, tweens and sound sources, and ends by loading the game's own
 * assets. Most rigs are written inline as TOML on top of two shared parts, and Seconds moves time
 * on between checks. Events and callbacks write to the log, whose exact contents then show what
 * ran and what did not.
 */
#include <filesystem>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_node.h"
#include "support/engine/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using AnimationTest = testing_support::EngineTest;

// The hand is listed before its parent, so a parent may come later in the list than its child.
constexpr std::string_view kParts = R"(
part = [{ name = "hand", picture = "", parent = "arm", pivot = [10, 0] }, { name = "arm", picture = "" }]
)";

std::shared_ptr<const RigDefinition> RigOf(std::string_view toml) {
    // The shared parts come first, so a test's text needs to add only clips and settings.
    return std::make_shared<RigDefinition>(
        RigDefinition::Parse(DataNode::Parse(std::string(kParts) + std::string(toml), "rig")));
}

std::shared_ptr<const RigDefinition> Gunner() {
    return RigOf(R"(
initial = "Idle"
clip.Idle = { length = 1, loop = true }
clip.Fire = { length = 0.5, next = "Idle", events = [[0.25, "Bang"], [0.5, "End"]], arm.rotation = [[0, 0], [0.5, 90]] }
clip."Ammo=0" = { like = "Idle", hide = ["arm"] }
)");
}

TEST_F(AnimationTest, AnAnimatorFollowsTriggersRaisesEventsAndMovesOn) {
    auto& animator = NewObject().Add<Animator>(Gunner());
    animator.animationEvent.Subscribe(animator, [](const std::string& name) { Log("{}", name); });
    animator.SetTrigger(Animator::TriggerId("Fire"));
    EXPECT_EQ(animator.StateLength(), 0.5f);
    Seconds(0.3);
    EXPECT_THAT(log, ElementsAre("Bang"));
    // Fire ends at 0.5 seconds, where its last event is still raised, and then moves on to Idle;
    // each event appears once although three more seconds pass.
    Seconds(3);
    EXPECT_THAT(log, ElementsAre("Bang", "End"));
    EXPECT_EQ(animator.ClipName(), "Idle");
    // Setting the integer selects the clip named "Ammo=0", which hides the arm and with it the
    // hand, its child.
    animator.SetInteger("Ammo", 0);
    EXPECT_FALSE(animator.IsPartShown("hand"));
}

TEST_F(AnimationTest, AClipPlayerPlaysOnceEitherWayAtItsRate) {
    auto& player = NewObject().Add<ClipPlayer>(Gunner());
    player.loopMode = ClipPlayer::LoopMode::Once;
    // At half rate the clip of 0.5 seconds takes a whole second, so it still plays at 0.9 and has
    // stopped by 1.1.
    player.rateScale = 0.5f;
    player.Play("Fire");
    Seconds(0.9);
    EXPECT_TRUE(player.IsPlaying());
    Seconds(0.2);
    EXPECT_FALSE(player.IsPlaying());
    // The clip stops on its last pose: the arm turned by 90 degrees carries the hand's pivot from
    // (10, 0) to (0, -10).
    EXPECT_LT(Length(player.PartTransform("hand").origin - Vec2{0, -10}), 1e-3);

    player.playMode = ClipPlayer::PlayMode::Backward;
    // Rewinding for backward play starts from the clip's end, so it runs down to time 0.
    player.Resume(/*rewind=*/true);
    Seconds(1.1);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.ClipTime(), 0);

    // A missing sequence stops the clip; only a named one is the content's fault.
    player.Play("");
    player.Play("Reload");
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_THAT(log, ElementsAre("Warning: The clip of Object has no sequence \"Reload\""));
}

TEST_F(AnimationTest, ABadRigIsRefusedWithItsEntry) {
    // Each pair gives a faulty line and the entry that the message must name; list positions count
    // from 1, so x[2] is the second key, which goes back in time.
    const std::pair<const char*, const char*> kCases[]{{"clip.A.leg.x = 1", "clip.A.leg"},
                                                       {"clip.A.arm.z = 1", "clip.A.arm.z"},
                                                       {"clip.A.arm.x = [[1, 0], [0, 0]]", "clip.A.arm.x[2]"},
                                                       {"clip.A.next = 'B'", "clip.A.next"},
                                                       {"clip.A.events = [[2, 'Late']]", "clip.A.events[1]"}};
    for (const auto& each : kCases) {
        EXPECT_THAT([&] { RigOf(each.first); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(each.second)));
    }
}

TEST_F(AnimationTest, ATweenIsReplacedByItsKeyAndEndsWithItsOwner) {
    GameObject& object = NewObject();
    Tweens().MoveTo(object, {10, 0}, 1, Ease::Linear).onEnd = [] { Log("replaced"); };
    Seconds(0.5);
    EXPECT_NEAR(object.transform.position.x, 5, 0.01);
    // Taking over at about (5, 0), halfway through the first move, this one replaces it, and the
    // replaced tween's onEnd is not called.
    Tweens().MoveTo(object, {0, 3}, 1, Ease::OutBack).onEnd = [] { Log("arrived"); };
    Seconds(1);
    EXPECT_EQ(object.transform.position, Vec3(0, 3, 0));

    // Destroying the object ends the fade early, so this callback must not run either.
    Tweens().FadeTo(object, 0, 1).onEnd = [] { Log("outlived"); };
    object.Destroy();
    Seconds(2);
    EXPECT_THAT(log, ElementsAre("arrived"));
}

TEST_F(AnimationTest, SoundsKeepTheirLengthsWithNoSoundCardAndAtAnyTimeScale) {
    auto& source = NewObject().Add<AudioSource>(AudioClip("effects/Scream"));
    ASSERT_NEAR(source.clip.Length(), 0.7, 0.2);
    // With the scale at 0 game time stands still, yet the sound has to end after its own length;
    // the checks fall 0.05 seconds before and after that.
    Time().scale = 0;
    source.Play();
    Seconds(source.clip.Length() - 0.05);
    EXPECT_TRUE(source.IsPlaying());
    Seconds(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

/// The names of the assets below `folder`.
std::vector<std::string> AllBelow(const std::string& folder, std::string_view extension) {
    std::vector<std::string> names;
    const std::filesystem::path root = assets::PathOf(folder);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // Names are relative to the folder and have no extension, the form in which the asset
        // classes take them.
        if (entry.path().extension() == extension)
            names.push_back(entry.path().lexically_relative(root).replace_extension());
    }
    return names;
}

TEST_F(AnimationTest, EveryDrawingRigAndSoundOfTheGameLoads) {
    // The folders are searched on each run, so a new asset is covered without being listed here.
    for (const std::string& name : AllBelow("art", ".svg"))
        EXPECT_FALSE(Sprite(name).Bounds().IsEmpty()) << name;
    for (const std::string& name : AllBelow("sounds", ".ogg")) EXPECT_GT(AudioClip(name).Length(), 0) << name;
    for (const std::string& name : AllBelow("animations", ".toml"))
        EXPECT_NO_THROW(RigDefinition::Load(name)) << name;
}

}  // namespace
}  // namespace engine
