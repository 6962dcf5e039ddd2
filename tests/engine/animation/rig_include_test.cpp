/*
 * Checks that a rig can include the parts of another rig among its own. A plain skeleton and one
 * that includes it play the same clip for the same time, so their parts can be compared directly.
 */
#include "engine/animation/animator.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_node.h"
#include "support/engine/engine_test.h"

namespace engine {
namespace {

using RigInclude = testing_support::EngineTest;

auto RigOf(std::string_view toml) {
    return std::make_shared<const RigDefinition>(RigDefinition::Parse(DataNode::Parse(toml, "test.toml")));
}

TEST_F(RigInclude, IncludedPartsKeepTheirParentsAndTracksBehindOtherParts) {
    auto& plain = NewObject().Add<Animator>("characters/skeleton");
    // The part in front shifts the included ones along the list, and "after" hangs from the
    // included hat, so parents and tracks must still find their parts.
    auto& including = NewObject().Add<Animator>(RigOf(R"(
        origin = [120, 286]
        part = [{ name = "before", picture = "" }, { include = "characters/skeleton" },
                { name = "after", picture = "", parent = "hat" }])"));
    plain.Play("Jump");
    including.Play("Jump");
    Seconds(0.5);

    EXPECT_GT(including.PartTransform("after").origin.y, 50);
    EXPECT_EQ(including.PartTransform("before").origin, Vec2());
    EXPECT_EQ(including.PartTransform("hat").origin, plain.PartTransform("hat").origin);
}

TEST_F(RigInclude, RefusesAClashOfNamesAndAChainOfIncludes) {
    // The skeleton already has a part named "hat".
    EXPECT_THROW(RigOf(R"(part = [{ name = "hat" }, { include = "characters/skeleton" }])"), AssetError);
    EXPECT_THROW(RigOf(R"(part = [{ include = "characters/jungle" }])"), AssetError);
}

}  // namespace
}  // namespace engine
