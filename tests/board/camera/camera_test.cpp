/*
 * Moves the camera of a loaded match by drags, wheel turns, finger reports and direct pans, then
 * reads back its centre and zoom. The helpers reach the camera through piece 1 on each call, so a
 * match must be loaded before they are used. A smaller orthographic size means a closer view, and
 * the fitted size is the upper limit that zooming out stops at. Most tests send commands to the
 * app, while the pinch test reports to the input layer itself because it needs two fingers at
 * once.
 */
#include "board/camera/player_camera.h"
#include "board/map/board_file.h"
#include "board/map/map.h"
#include "board/match.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "support/app/board_match.h"

namespace pellamora {
namespace {

using namespace testing_support;

PlayerCamera& View() {
    return *Piece(1).PlayerCamera;
}

Vec2 Centre() {
    return View().Object().Position();
}

float Size() {
    return View().MainCamera->orthographicSize;
}

TEST(MatchCamera, FitsTheBoardsWidthAndCentresAViewThatIsTallerThanTheBoard) {
    App app({.size = "540x1080"});
    LoadMatch(app);
    // The size is half the view's height. At 540x1080 the view is half as wide as it is high, so
    // its width equals the size, and that has to be the board's width.
    EXPECT_FLOAT_EQ(Size(), MatchMap().MapData.WorldSize.x);

    // The board runs from 0 to 14 but the view covers 20. Keeping the view inside would ask for a
    // minimum of 10 and a maximum of 4, so both ends fall together on the centre, 7.
    const Span range = CameraRange(/*boardCentre=*/7, /*boardSize=*/14, /*halfView=*/10);
    EXPECT_EQ(range.min, 7);
    EXPECT_EQ(range.max, 7);
}

TEST(MatchCamera, ZoomsWithinItsLimitsAndGlidesBackToThePieceOnTurn) {
    App app;
    LoadMatch(app);
    const float fitted = Size();
    app.Do("drag 200 300 400 600");
    EXPECT_EQ(Centre().x, 0) << "there is nothing to the side of the fitted view";

    app.Do("wheel -3");
    EXPECT_EQ(Size(), fitted);
    app.Do("wheel 100");
    EXPECT_EQ(Size(), fitted - View().MaxZoom);
    // Zoomed in, the view is narrower than the board, so the same sort of sideways drag that did
    // nothing above now moves it.
    app.Do("drag 200 400 400 400");
    EXPECT_LT(Centre().x, -1);

    // Piece 2 is placed far up the board before the turn passes to it, which gives the glide a
    // distance to cover and a height to be checked against.
    PutOnCell(2, 50);
    TakeTurn(app, 1);
    app.Do("wheel 100");
    app.Step(1);
    EXPECT_EQ(Size(), fitted) << "a glide takes no input";
    EXPECT_NEAR(Centre().y, Piece(2).Object().Position().y, 0.01);
}

TEST(MatchCamera, StaysPutForADragFromAButtonOrInABotMatchWithoutNetwork) {
    App app;
    LoadMatch(app, {.mode = GameMode::ONLINE1});
    app.Step(1);
    const Vec2 start = Centre();
    // The answer is named in the loop's own initializer so that it outlives the loop; the controls
    // are references into it.
    for (const Json answer = app.Do("controls"); const Json& control : answer["controls"]) {
        const Json& rect = control["rect"];
        if (control["id"] != "Leave") continue;
        app.Do(fmt::format("drag {} {} 270 700", rect[0].get<float>() + 20, rect[1].get<float>() + 20));
    }
    EXPECT_EQ(Centre(), start);

    app.ExpectError("There is no template for the popup");
    app.Do("network off");
    app.Do("wheel 3");
    // The wheel did nothing while the network was off. The drag after it returns shows that input
    // was only held back.
    EXPECT_EQ(Size(), View().CameraSize);
    app.Do("network on");
    app.Step(0.5);
    app.Do("drag 270 300 270 600");
    EXPECT_GT(Centre().y, start.y + 1);
}

TEST(MatchCamera, APinchZoomsAndHoldsOffDraggingUntilAllFingersAreUp) {
    App app;
    app.Step(0.1);
    Platform().isTouchScreen = true;
    LoadMatch(app);
    const auto finger = [&](int id, Vec2 at, bool down = true) {
        Input().Report(input::Finger{id, at, down});
        // As a window does, for the first finger.
        if (id == 1) Input().Report(input::PointerMoved{at});
        // The move is reported before the button, so that a press counts at the finger's place and
        // not at the pointer's last one.
        if (id == 1) Input().Report(input::PointerButton{down});
        app.Step(0.05);
    };
    finger(1, {270, 300});
    const Vec2 grabbed = View().MainCamera->ScreenToWorld({270, 300});
    finger(1, {270, 400});
    // The world point that was grabbed stays under the finger as it moves.
    EXPECT_NEAR(View().MainCamera->ScreenToWorld({270, 400}).y, grabbed.y, 0.01);

    // Finger 1 rests at 400, so the gap grows from 50 to 150 pixels, and those 100 pixels shrink
    // the size by a tenth of ZoomSpeed.
    finger(2, {270, 450});
    finger(2, {270, 550});
    EXPECT_NEAR(Size(), View().CameraSize - 100 * 0.001 * View().ZoomSpeed, 0.001);

    finger(2, {270, 550}, false);
    const Vec2 pinched = Centre();
    // Finger 1 has been down all along. Its move must not be taken for a drag just because the
    // other finger has lifted.
    finger(1, {270, 600});
    EXPECT_EQ(Centre(), pinched);
}

class MatchCameraOnScreen : public testing::TestWithParam<std::string> {};

TEST_P(MatchCameraOnScreen, BringsEveryCellOutFromUnderThePanels) {
    App app({.size = GetParam()});
    for (const std::string& board : BoardNames()) {
        if (board.ends_with("Snakes") || board.ends_with("Ladders"))
            continue;  // A variant has the cells of its board.
        LoadMatch(app, {.board = board, .players = 4});
        const float scale = Platform().ScreenScale();
        for (const auto& cell : MatchMap().Blocks()) {
            View().PanToEndBLock(cell->BlockMeta().Center, 0);
            // Screen y grows downwards, so the upper panel sets the lower bound. Panel heights are
            // scaled to pixels before the comparison.
            const float y = (View().MainCamera->WorldToScreen() * Vec2(cell->BlockMeta().Center)).y;
            ASSERT_GT(y, View().coveredAbove * scale) << board << " " << cell->BlockNumber();
            ASSERT_LT(y, Platform().ScreenSize().y - View().coveredBelow * scale)
                << board << " " << cell->BlockNumber();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, MatchCameraOnScreen, testing::Values("540x1260", "768x1024"));

}  // namespace
}  // namespace pellamora
