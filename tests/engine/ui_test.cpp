/*
 * Feeds pointer, key and text events to the engine and checks which widget reacts. Reports are
 * followed by frames, in which the engine acts on them, and clicks and edits end as lines in the
 * log. The fixture supplies one canvas, on which the tests stack or nest boxes.
 */
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "support/engine/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Boxes added to the canvas without a position of their own are centred here, so those made one
// after another lie on top of each other.
const Vec2 kMiddle{270, 480};

class UiTest : public testing_support::EngineTest {
protected:
    static GameObject& Box(GameObject& parent, Vec2 size) {
        GameObject& box = parent.AddChild("box");
        box.transform.size = size;
        return box;
    }
    static Button& Logging(GameObject& object, const std::string& word) {
        // Captures the word by value because the handler outlives the argument, which may be a
        // temporary.
        return object.Add<Button>().OnClick([word] { Log("{}", word); });
    }
    void Drag(Vec2 from, Vec2 to) {
        Input().Report(input::PointerMoved{from});
        Input().Report(input::PointerButton{true});
        Input().Report(input::PointerMoved{to});
        // Holds the pointer down for half a second at the end point before letting go.
        Frames(30);
        Input().Report(input::PointerButton{false});
        Frames();
    }

    GameObject& canvas = NewObject().Add<Canvas>(Sorting{1}).Object();
};

TEST_F(UiTest, ATapGoesToTheFrontmostTargetAlone) {
    NewObject().Add<Camera>();
    auto& tank = NewObject().Add<Collider>(Vec2{2, 2});
    tank.clicked.Subscribe(tank, [] { Log("tank"); });
    Button& back = Logging(Box(canvas, {200, 200}), "back");
    Button& front = Logging(Box(canvas, {200, 200}), "front");

    Tap(kMiddle);
    Drag(kMiddle, {0, 0});
    // A button that is not interactable still blocks what lies behind it, so the next tap logs
    // nothing. An inactive or disabled one lets the tap through, first to back and then to the
    // tank.
    front.interactable = false;
    Tap(kMiddle);
    front.Object().SetActive(false);
    Tap(kMiddle);
    back.SetEnabled(false);
    Tap(kMiddle);
    Tap({0, 0});
    EXPECT_THAT(log, ElementsAre("front", "back", "tank"));
}

TEST_F(UiTest, AListScrollsByDragAndWheelWithoutClickingAndHidesWhatIsOutside) {
    auto& list = Box(canvas, {400, 400}).Add<ScrollView>();
    list.content = list.Object().AddChild("content");
    list.content->transform = {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}};
    list.content->Add<Layout>(Layout::Flow::Column).fitsContent = true;
    for (int row = 0; row < 8; ++row) Logging(Box(*list.content, {400, 200}), std::to_string(row));
    Frames();

    // Counting two canvas units to a pixel and y downwards, the list reaches 100 pixels from the
    // middle, so this tap falls on a row that is hidden. The drag of 100 pixels then scrolls by
    // one row of 200 units, which brings row 2 to where row 1 was. The wheel runs to the end,
    // where row 7 is last.
    Tap(kMiddle + Vec2{0, 150});
    Drag(kMiddle + Vec2{0, 50}, kMiddle - Vec2{0, 50});
    EXPECT_THAT(log, IsEmpty());
    Tap(kMiddle + Vec2{0, 50});
    Input().Report(input::Wheel{-100});
    Frames();
    Tap(kMiddle + Vec2{0, 50});
    EXPECT_THAT(log, ElementsAre("2", "7"));
}

TEST_F(UiTest, AFieldEditsByCharactersAndTakesOnlyWhatFits) {
    auto& field = Box(canvas, {400, 100}).Add<TextField>();
    field.characterLimit = 6;
    field.editEnded.Subscribe(field, [](const std::string& text) { Log("{}", text); });
    Input().Report(input::TextTyped{"unfocused"});
    Frames();
    Tap(kMiddle);

    Platform().writeClipboard("\xffя\n€ and more");
    Input().Report(input::TextTyped{"añbc"});
    // From "añbc" two steps left and Backspace give "abc" with the caret after a. Three characters
    // still fit, so Paste inserts я, € and a space, skipping the invalid byte and the line break.
    // Delete then takes the b.
    for (const Key key : {Key::Left, Key::Left, Key::Backspace, Key::Paste, Key::Delete, Key::Enter}) {
        Input().Report(input::KeyPressed{key});
    }
    Frames();
    EXPECT_THAT(log, ElementsAre("aя€ c"));

    field.digitsOnly = true;
    field.SetText("12-34 5678");
    EXPECT_EQ(field.Value(), "123456");
}

TEST_F(UiTest, TheCaretEndsOnTheSideThatTheScriptRunsTo) {
    const TextBlock latin("Ann", {}, {}, {});
    const TextBlock arabic("سارة", {}, {}, {});
    EXPECT_NEAR(latin.CaretX(3) - latin.CaretX(0), latin.Size().x, 2);
    // The caret index counts characters, 4 here, not bytes. In a script that runs to the left,
    // index 0 lies at the right edge.
    EXPECT_NEAR(arabic.CaretX(0) - arabic.CaretX(4), arabic.Size().x, 2);
}

TEST_F(UiTest, ACaptorHasTheBackKeyToItselfUntilItIsGone) {
    GameObject& ad = NewObject();
    Input().CaptureBack(ad, [] { Log("ad"); });
    Input().Report(input::KeyPressed{Key::Back});
    ad.Destroy();
    Frames();
    EXPECT_FALSE(Input().BackPressed());
    Input().Report(input::KeyPressed{Key::Back});
    Frames();
    EXPECT_TRUE(Input().BackPressed());
    EXPECT_THAT(log, ElementsAre("ad"));
}

}  // namespace
}  // namespace engine
