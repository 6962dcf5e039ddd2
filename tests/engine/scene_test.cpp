/*
 * Checks the life of objects and scenes, mostly by letting a component log its hooks and comparing
 * the whole log. Creation and activation act at once, while destruction, removal and scene loads
 * wait for the frame, so the tests call Frames between a request and the check of its result. Two
 * further tests cover event subscriptions and the rendering of tagged console lines, and need no
 * engine fixture.
 */
#include "engine/base/event.h"
#include "engine/scene/templates.h"
#include "engine/storage/assets.h"
#include "support/engine/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using SceneTest = testing_support::EngineTest;
using Lines = std::vector<std::string>;

/// Logs each of its hooks.
class Probe final : public Component {
    void Note(std::string_view hook) const { Log("{} {}", Object().name, hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
};

TEST_F(SceneTest, HooksComeInOrderAndFramesInOrderOfCreation) {
    GameObject& a = NewObject("a");
    GameObject& b = NewObject("b");
    // The probe goes on b first although a is the older object: the expected order follows the
    // creation of the components, not of the objects.
    b.Add<Probe>();
    a.Add<Probe>();
    Frames();
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("b create", "b enable", "a create", "a enable", "b start",
                                                    "a start", "b update", "a update"));
    b.SetActive(false);
    engine.SetPaused(true);
    Frames();
    engine.SetPaused(false);
    // Destroyed before the frame runs, a still gets its update and only then its disable and
    // destroy. The inactive b hears neither pause nor resume.
    a.Destroy();
    Frames();
    EXPECT_THAT(log, ElementsAre("b disable", "a pause", "a resume", "a update", "a disable", "a destroy"));
}

TEST_F(SceneTest, ATemplateIsCreatedOnceBuiltAndAHiddenPartOnFirstActivation) {
    // The builder's own line comes before any hook in the log, so the components it adds are not
    // created until it has returned. The hidden part waits longer, until its SetActive(true).
    Templates().Register("Folder/Thing", [](GameObject& root) {
        root.Add<Probe>();
        GameObject& part = root.AddChild("part");
        part.Add<Probe>();
        part.SetActive(false);
        Log("built");
    });
    GameObject& thing = Templates().Instantiate("Folder/Thing");
    thing.Find("part")->SetActive(true);
    EXPECT_THAT(log, ElementsAre("built", "Thing(Clone) create", "Thing(Clone) enable", "part create",
                                 "part enable"));
    EXPECT_THROW(Templates().Instantiate("Folder/Other"), AssetError);
}

TEST_F(SceneTest, HandlesEmptyAtTheEndOfTheFrame) {
    const Handle<GameObject> parent = NewObject();
    const Handle<Probe> probe = parent->AddChild("child").Add<Probe>();
    const Handle<Probe> removed = NewObject().Add<Probe>();
    probe->Object().Destroy();
    parent->Destroy();
    parent->Destroy();
    removed->Remove();
    EXPECT_TRUE(parent && probe && removed);
    Frames();
    EXPECT_FALSE(parent || probe || removed);
    // Parent and child are gone; the object left is the one that lost only its component.
    EXPECT_EQ(Scenes().ObjectCount(), 1);
}

TEST_F(SceneTest, ASingleLoadReplacesAllButWhatIsKept) {
    for (const char* name : {"First", "Board", "Second"}) {
        Scenes().Register(name, [name](Scene& scene) { scene.AddObject(name); });
    }
    Scenes().Load("First");
    Frames();
    Scenes().Load("Board", LoadMode::Additive);
    NewObject("Kept").KeepAcrossScenes();
    Frames();
    EXPECT_EQ(Scenes().Active().Name(), "First");
    EXPECT_EQ(Scenes().ObjectCount(), 3);

    const auto load = Scenes().Load("Second");
    // Requested in the same frame as a single load, this one adds nothing: only Second and Kept
    // remain. It is still marked done, so code waiting on it does not hang.
    const auto overridden = Scenes().Load("Board", LoadMode::Additive);
    EXPECT_FALSE(load->isDone);
    Frames();
    EXPECT_TRUE(load->isDone && overridden->isDone);
    // Indexes follow the order of registration from 0: First 0, Board 1, Second 2.
    EXPECT_EQ(Scenes().Active().BuildIndex(), 2);
    EXPECT_TRUE(Scenes().Find("Second") && Scenes().Find("Kept"));
    EXPECT_EQ(Scenes().ObjectCount(), 2);
}

TEST_F(SceneTest, AFailedAdditiveLoadLeavesNothingBehind) {
    Scenes().Register("Bad", [](Scene& scene) {
        scene.AddObject("half").Add<Probe>();
        throw AssetError("bad.toml: cell: out of range");
    });
    const auto load = Scenes().Load("Bad", LoadMode::Additive);
    Frames();
    EXPECT_EQ(load->error, "bad.toml: cell: out of range");
    EXPECT_EQ(Scenes().ObjectCount(), 0);
    // The probe on the half-built object logs no hook at all, and the exception ends up in the log
    // and in the load's error instead of leaving Frames.
    EXPECT_THAT(log, ElementsAre("Error: Cannot load Bad: bad.toml: cell: out of range"));
}

TEST_F(SceneTest, ANewParentKeepsTheWorldPositionAndTakesTheChildToItsScene) {
    Scenes().Register("Board", [](Scene& scene) {
        // Mirroring, scaling and turning the cell makes the check strict: the piece's offset of
        // (3, 4) from it has to be taken back through all three to give a local position.
        scene.AddObject("cell").transform = {.position = {2, 3, 1}, .scale = {-2, 2}, .rotation = 90};
    });
    Scenes().Load("Board", LoadMode::Additive);
    Frames();
    const Handle<GameObject> piece = NewObject();
    piece->SetPosition({5, 7, -1});
    piece->SetParent(Scenes().Find("cell"));
    EXPECT_LT(Length(Vec2(piece->Position()) - Vec2{5, 7}), 1e-4);
    EXPECT_EQ(piece->Position().z, -1);

    Scenes().Unload("Board");
    Frames();
    // The piece was made outside Board and goes with it only because SetParent moved it into that
    // scene.
    EXPECT_FALSE(piece);
}

TEST(Event, HandlersMayChangeTheListAndEndWithTheirOwner) {
    struct Owner : Tracked {};
    Owner first;
    Owner second;
    Owner late;
    auto shortLived = std::make_unique<Owner>();
    Event<int> event;
    Lines calls;
    const auto noting = [&](const char* name) {
        return [&calls, name](int n) { calls.push_back(name + std::to_string(n)); };
    };

    // Raise(1) reaches this handler first. It removes second before its turn and adds late, which
    // must wait for the next Raise, so only short1 is logged. The handler goes on using its
    // captures after unsubscribing itself, so it has to stay alive until it returns.
    event.Subscribe(first, [&](int) {
        event.Unsubscribe(first);
        event.Unsubscribe(second);
        event.Subscribe(late, noting("late"));
    });
    event.Subscribe(second, noting("second"));
    event.Subscribe(*shortLived, noting("short"));
    event.Raise(1);
    shortLived.reset();
    event.Raise(2);
    EXPECT_THAT(calls, ElementsAre("short1", "late2"));
}

TEST(Console, TagsBecomeColoursOrGoAndControlCharactersNeverPass) {
    const std::string line = "<b>[UI] <color=teal>a < b <i>\033[2J</color></b>";
    // Known tags vanish, while a lone < and the unknown <i> stay as text. The escape character
    // becomes a space, which leaves "[2J" as plain letters instead of a command to clear the
    // screen.
    EXPECT_EQ(console::Render(line, false), "[UI] a < b <i> [2J");
    EXPECT_EQ(console::Render(line, true), "\033[1m[UI] \033[36ma < b <i> [2J\033[39m\033[22m");
}

}  // namespace
}  // namespace engine
