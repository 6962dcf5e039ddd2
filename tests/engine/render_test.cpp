#include <fmt/format.h>

#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/filtered_blend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/engine/engine_test.h"

namespace engine {
namespace {

constexpr std::uint32_t kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff;

/// One unit square: red on the left and blue on the right.
Sprite Halves() {
    return Sprite::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
        R"(<rect width="100" height="100" fill="#f00"/><rect x="50" width="50" height="100" fill="#00f"/></svg>)");
}

/// A picture of one colour, a different one for each `colour`, so that none shares another's pixels.
Sprite OneColour(std::uint32_t colour) {
    return Sprite::FromSvg(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                                       R"(<rect width="100" height="100" fill="#{:06x}"/></svg>)",
                                       colour));
}

/// The first pixel at which a channel differs by more than `levels`, or -1.
std::ptrdiff_t FirstApart(const Screenshot& a, const Screenshot& b, int levels = 2) {
    const auto apart = [levels](std::uint32_t x, std::uint32_t y) {
        return std::ranges::any_of(std::array{0, 8, 16}, [&](int shift) {
            return std::abs(static_cast<int>(x >> shift & 0xff) - static_cast<int>(y >> shift & 0xff)) >
                   levels;
        });
    };
    const auto differs = std::mismatch(a.pixels.begin(), a.pixels.end(), b.pixels.begin(),
                                       [&](std::uint32_t x, std::uint32_t y) { return !apart(x, y); });
    return differs.first == a.pixels.end() ? -1 : differs.first - a.pixels.begin();
}

float ScreenShare(const std::vector<Rect>& rects) {
    float sum = 0;
    for (const Rect& rect : rects) sum += rect.Size().x * rect.Size().y;
    return sum / (540 * 960);
}

class RenderTest : public testing_support::EngineTest {
protected:
    /// At 100 pixels to the unit.
    RenderTest() { NewObject("Camera").Add<Camera>(4.8f); }

    static Image& Square(GameObject& object, std::uint32_t rgb, Sorting sorting, float depth = 0) {
        object.transform = {.position = {0, 0, depth}, .size = {1, 1}};
        auto& image = object.Add<Image>(Color::Hex(rgb));
        image.sorting = sorting;
        return image;
    }
    std::uint32_t At(int x, int y) { return engine.TakeScreenshot().RgbAt(x, y); }
};

TEST_F(RenderTest, SortsByLayerOrderAndDepthAndAGroupAsOne) {
    Image& red = Square(NewObject(), kRed, {0, 1}, -1);
    Square(NewObject(), kGreen, {0, 1}, 0);
    EXPECT_EQ(At(270, 480), kRed);
    red.sorting.order = 0;
    EXPECT_EQ(At(270, 480), kGreen);

    GameObject& group = NewObject();
    Square(group.AddChild("member"), kBlue, {5, 0});
    EXPECT_EQ(At(270, 480), kBlue);
    group.Add<SortingGroup>(Sorting{-1, 0});
    EXPECT_EQ(At(270, 480), kGreen);
}

// Frames mostly sort alike, and an order kept from the last frame must not outlive a change.
TEST_F(RenderTest, AnotherSortingTakesEffectInTheNextFrame) {
    Image* squares[] = {&Square(NewObject(), kRed, {}), &Square(NewObject(), kGreen, {}),
                        &Square(NewObject(), kBlue, {})};
    struct Case {
        int orders[3];
        std::uint32_t top;
    };
    for (const Case& each : {Case{{2, 1, 0}, kRed}, Case{{1, 2, 0}, kGreen}, Case{{1, 2, 0}, kGreen},
                             Case{{2, 0, 1}, kRed}, Case{{0, 2, 1}, kGreen}, Case{{1, 0, 2}, kBlue}}) {
        for (int i = 0; i < 3; ++i) squares[i]->sorting.order = each.orders[i];
        EXPECT_EQ(At(270, 480), each.top) << each.orders[0] << each.orders[1] << each.orders[2];
    }
}

TEST_F(RenderTest, SpritesFollowTheCameraAndAreMirroredTurnedAndTinted) {
    auto& sprite = NewObject().Add<SpriteRenderer>(Halves());
    Camera::Main()->Object().SetPosition({-1, -2, -10});
    EXPECT_EQ(At(345, 280), kRed);
    sprite.Object().transform.scale.x = -1;
    EXPECT_EQ(At(345, 280), kBlue);
    sprite.Object().transform = {.rotation = 90};
    EXPECT_EQ(At(370, 255), kBlue);
    sprite.color = Color::Hex(0x000080);
    EXPECT_EQ(At(370, 255), 0x000080);
}

TEST_F(RenderTest, AStretchedSpriteIsDrawnSharpOnceItHoldsStill) {
    GameObject& object = NewObject().Add<SpriteRenderer>(Halves()).Object();
    Screenshot screen(Platform().ScreenSize());
    engine.Draw(screen.Buffer());
    object.transform.scale = Vec2(1.4f);
    engine.Draw(screen.Buffer());
    EXPECT_NE(screen.RgbAt(269, 480), kRed);
    for (int frame = 0; frame < 12; ++frame) engine.Draw(screen.Buffer());
    EXPECT_EQ(screen.RgbAt(269, 480), kRed);
    EXPECT_EQ(screen.RgbAt(270, 480), kBlue);
}

TEST_F(RenderTest, APictureMostlyClearIsDrawnAsIfItsClearPartWereKept) {
    // The same small square on a clear canvas, and once more with a speck in the far corner that keeps the
    // whole canvas as pixels.
    const auto picture = [](const char* speck) {
        return Sprite::FromSvg(
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                        R"(<rect x="12" y="58" width="21" height="17" fill="#e04020"/>{}</svg>)",
                        speck));
    };
    auto& sprite = NewObject().Add<SpriteRenderer>(picture(""));
    const Sprite clear = picture("");
    const Sprite whole = picture(R"(<rect x="98" y="0" width="2" height="2" fill="#fff" opacity=".004"/>)");
    struct Case {
        Transform transform;
        bool smooth = false;
        std::uint32_t tint = 0xffffff;
    };
    const Case cases[] = {
        {{.position = {0.31f, -0.2f, 0}}, false, 0xffffff},
        {{.position = {0.31f, -0.2f, 0}, .scale = {-1.3f, 1.3f}}, false, 0x80ff80},
        {{.position = {0.317f, -0.2f, 0}, .scale = {1.1f, 1.1f}}, true, 0xffffff},
        {{.position = {0.3f, 0.4f, 0}, .rotation = 33}, false, 0xffffff},
        {{.position = {0.3f, 0.4f, 0}, .scale = {-0.9f, 0.9f}, .rotation = -21}, true, 0xffffff},
    };
    for (const Case& each : cases) {
        sprite.Object().transform = each.transform;
        sprite.smooth = each.smooth;
        sprite.color = Color::Hex(each.tint);
        sprite.sprite = clear;
        const Screenshot trimmed = engine.TakeScreenshot();
        // Drawn in a window too, once its size has settled, where a turned picture is kept at its angle.
        Screenshot window(Platform().ScreenSize());
        for (int frame = 0; frame < 12; ++frame) engine.Draw(window.Buffer());
        sprite.sprite = whole;
        const Screenshot kept = engine.TakeScreenshot();
        const auto apart = [&](const Screenshot& shot) {
            int most = 0;
            for (std::size_t i = 0; i < kept.pixels.size(); ++i) {
                for (const int shift : {0, 8, 16}) {
                    most = std::max(most, std::abs(static_cast<int>(shot.pixels[i] >> shift & 0xff) -
                                                   static_cast<int>(kept.pixels[i] >> shift & 0xff)));
                }
            }
            return most;
        };
        // Filtered, the two are sampled from other corners, which rounds a level or two apart at an edge; a
        // picture kept at its angle is placed to an eighth of a pixel.
        EXPECT_LE(apart(trimmed), each.smooth || each.transform.rotation != 0 ? 2 : 1)
            << "rotation " << each.transform.rotation << ", scale " << each.transform.scale.x;
        EXPECT_LE(apart(window), 40) << "rotation " << each.transform.rotation;
        EXPECT_NE(std::count(trimmed.pixels.begin(), trimmed.pixels.end(), trimmed.pixels[0]),
                  static_cast<std::ptrdiff_t>(trimmed.pixels.size()));
    }
}

TEST_F(RenderTest, TheMainCameraIsTheEnabledOneOfGreatestDepthAndTheYoungestOfEquals) {
    Camera& first = *Camera::Main();
    auto& second = NewObject("Second").Add<Camera>();
    EXPECT_EQ(Camera::Main(), &second);
    first.depth = 1;
    EXPECT_EQ(Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    second.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &first);
}

/// Frames drawn on one buffer, each only where it changed, against the same frames drawn whole.
TEST_F(RenderTest, DrawsOnlyWhatChangedAndTheStillPartFromOnePictureWithThePixelsOfAWholeFrame) {
    Square(NewObject(), 0x3a7d44, {-1, 0}).Object().transform.size = {6, 10};
    std::vector<SpriteRenderer*> still;
    for (int i = 0; i < 6; ++i) {
        auto& sprite = NewObject().Add<SpriteRenderer>(Halves(), Sorting{0, i});
        sprite.Object().transform = {.position = {-2.1f + 0.8f * i, 1.3f - 0.55f * i, 0},
                                     .rotation = i * 17.0f};
        sprite.color = Color::Hex(0xffffff).WithAlpha(0.8f);
        still.push_back(&sprite);
    }
    // Below the still ones and over some of them as it moves.
    auto& moving = NewObject().Add<SpriteRenderer>(Halves(), Sorting{0, -1});
    moving.smooth = true;

    Screenshot screen(Platform().ScreenSize());
    int frames = 0;
    const auto frame = [&] {
        std::vector<Rect> changed = engine.Draw(screen.Buffer());
        // A filtered picture can round differently where a clip starts, by a level or two.
        EXPECT_EQ(FirstApart(screen, engine.TakeScreenshot()), -1) << "frame " << frames;
        ++frames;
        return changed;
    };
    const auto area = ScreenShare;
    EXPECT_EQ(area(frame()), 1);
    const std::size_t bytesBefore = engine.CachedPictureBytes();
    for (int i = 0; i < 15; ++i) frame();
    EXPECT_TRUE(frame().empty());
    EXPECT_GE(engine.CachedPictureBytes(), bytesBefore + std::size_t{540} * 960 * 4);

    for (int i = 0; i < 40; ++i) {
        moving.Object().transform.position = {-2.5f + 0.13f * i, 0.7f - 0.031f * i, 0};
        const float changed = area(frame());
        if (i > 0) EXPECT_LT(changed, 0.25f);
    }
    for (int i = 0; i < 15; ++i) frame();
    still[2]->color = kWhite;
    EXPECT_LT(area(frame()), 0.25f);
    still[4]->Object().SetActive(false);
    frame();
    // Everything in the world moves by a pixel and a bit.
    Camera::Main()->Object().transform.position.x += 0.013f;
    EXPECT_GT(area(frame()), 0.2f);
    for (int i = 0; i < 15; ++i) frame();
}

/// While the view moves by whole pixels, the still world, kept beyond the screen, is copied from one picture;
/// every frame has the pixels of a whole one, however the view moves.
TEST_F(RenderTest, TheStillWorldIsKeptBeyondTheScreenForAViewThatMovesByWholePixels) {
    // Three screens of the world: a striped ground, and sprites on it, some on the edge between two pixels.
    std::string stripes;
    for (int y = 0; y < 2880; y += 37)
        stripes += fmt::format(R"(<rect y="{}" width="540" height="9" fill="#c8e070"/>)", y);
    NewObject().Add<SpriteRenderer>(
        Sprite::FromSvg(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="540" )"
                                    R"(height="2880"><rect width="540" height="2880" )"
                                    R"(fill="#3a7d44"/>{}</svg>)",
                                    stripes)),
        Sorting{0, -1});
    std::vector<SpriteRenderer*> still;
    for (int i = 0; i < 40; ++i) {
        auto& sprite = NewObject().Add<SpriteRenderer>(Halves(), Sorting{0, 2 * (i % 3)});
        sprite.Object().transform = {
            .position = {-2.2f + 0.45f * static_cast<float>(i % 10),
                         -14.0f + 0.7f * static_cast<float>(i) + (i % 2 ? 0.005f : 0), 0},
            .scale = Vec2(0.6f)};
        still.push_back(&sprite);
    }
    // Between some of the still ones, and over others.
    auto& moving = NewObject().Add<SpriteRenderer>(Halves(), Sorting{0, 1});
    moving.smooth = true;
    // A canvas over the world stays where it is.
    GameObject& canvas = NewObject().Add<Canvas>(Sorting{1}).Object();
    GameObject& panel = canvas.AddChild("panel");
    panel.transform = {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 200}};
    panel.Add<Image>(Color::Hex(0x204080).WithAlpha(0.7f));

    Screenshot screen(Platform().ScreenSize());
    int frames = 0;
    const auto frame = [&] {
        engine.Draw(screen.Buffer());
        EXPECT_EQ(FirstApart(screen, engine.TakeScreenshot()), -1) << "frame " << frames++;
    };
    // Until their sizes have settled, pictures are drawn from nearby ones.
    for (int i = 0; i < 10; ++i) engine.Draw(screen.Buffer());
    const std::size_t bytesBefore = engine.CachedPictureBytes();
    for (int i = 0; i < 30; ++i) frame();
    // The still layer, one screen, and more than as much again of the world.
    EXPECT_GT(engine.CachedPictureBytes(), bytesBefore + std::size_t{2} * 540 * 960 * 4);

    Transform& view = Camera::Main()->Object().transform;
    const struct {
        float step;
        int frames;
    } pans[] = {{0.07f, 40}, {-0.13f, 30}, {0.0337f, 10}, {0, 30}, {-0.21f, 20}};
    for (const auto& pan : pans) {
        for (int i = 0; i < pan.frames; ++i) {
            view.position.y += pan.step;
            moving.Object().transform.position = {-2.0f + 0.07f * static_cast<float>(frames % 50),
                                                  view.position.y - 3.0f + 0.05f * static_cast<float>(i), 0};
            frame();
        }
    }
    still[7]->color = kWhite.WithAlpha(0.5f);
    view.position.y += 0.5f;
    frame();
}

TEST_F(RenderTest, WhatChangesBeneathAnOpaquePanelIsDrawnOnlyWhereItShows) {
    Square(NewObject(), 0x3a7d44, {-1, 0}).Object().transform.size = {6, 10};
    auto& moving = NewObject().Add<SpriteRenderer>(Halves(), Sorting{0, 0});
    moving.smooth = true;
    // Opaque but for its rounded corners, 400 pixels wide and 200 high: it hides all but 40 pixels of each
    // side.
    auto& panel = NewObject().Add<SpriteRenderer>(
        Sprite::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
                        R"(<rect width="200" height="100" rx="20" fill="#2a6"/></svg>)"),
        Sorting{0, 1});
    panel.Object().transform.scale = Vec2(2);
    const auto place = [&](Vec2 at) {
        moving.Object().transform = {.position = {at.x, at.y, 0}, .scale = Vec2(0.5f)};
    };
    Screenshot screen(Platform().ScreenSize());
    place({0, 0});
    for (int i = 0; i < 3; ++i) engine.Draw(screen.Buffer());
    for (int i = 0; i < 6; ++i) {
        place({-0.4f + 0.33f * i, 0.2f - 0.05f * i});
        EXPECT_TRUE(engine.Draw(screen.Buffer()).empty()) << i;
    }
    // Out past the panel's edge and back beneath it, each frame as if drawn whole.
    for (const float x : {1.6f, 1.9f, 2.4f, 0.3f, 1.6f}) {
        place({x, 0.3f});
        const float pixels = ScreenShare(engine.Draw(screen.Buffer())) * 540 * 960;
        EXPECT_GT(pixels, 0) << x;
        // From beneath it to across its edge, only the part outside is drawn.
        if (x == 1.6f) EXPECT_LT(pixels, 0.6f * 52 * 52);
        EXPECT_EQ(FirstApart(screen, engine.TakeScreenshot()), -1) << x;
    }
}

TEST_F(RenderTest, StillThingsOverWhatMovesAreBlendedAsOnePictureWithThePixelsOfAWholeFrame) {
    Square(NewObject(), 0x3a7d44, {-1, 0}).Object().transform.size = {6, 10};
    // Still, and apart from all that moves.
    for (int i = 0; i < 4; ++i)
        Square(NewObject(), kRed, {-1, 1}).Object().transform.position = {-2 + i, -4, 0};
    auto& below = NewObject().Add<SpriteRenderer>(Halves(), Sorting{0, 0});
    below.smooth = true;
    // As a popup: a dimming over the screen and pictures on it, one of which moves.
    Image& dim = Square(NewObject(), 0x102030, {0, 1});
    dim.Object().transform.size = {6, 10};
    dim.color = dim.color.WithAlpha(0.5f);
    std::vector<SpriteRenderer*> over;
    for (int i = 0; i < 8; ++i) {
        auto& sprite = NewObject().Add<SpriteRenderer>(Halves(), Sorting{0, 2 + i + (i >= 4 ? 1 : 0)});
        sprite.Object().transform = {.position = {-1.5f + 0.4f * i, 1.2f - 0.3f * i, 0}, .scale = Vec2(0.8f)};
        // Blended in turn, the opaque ones straight and the others through the drawing library.
        sprite.color = kWhite.WithAlpha(i % 2 ? 0.7f : 1);
        over.push_back(&sprite);
    }
    auto& among = NewObject().Add<SpriteRenderer>(Halves(), Sorting{0, 6});
    among.smooth = true;
    Screenshot screen(Platform().ScreenSize());
    engine.Draw(screen.Buffer());
    const std::size_t bytesBefore = engine.CachedPictureBytes();
    for (int i = 0; i < 60; ++i) {
        below.Object().transform.position = {-2 + 0.07f * i, 0.9f - 0.05f * i, 0};
        among.Object().transform.position = {1.3f - 0.05f * i, -1 + 0.04f * i, 0};
        engine.Draw(screen.Buffer());
        EXPECT_EQ(FirstApart(screen, engine.TakeScreenshot()), -1) << "frame " << i;
    }
    // The still layer, and the pictures of the runs below and above the one that moves.
    EXPECT_GE(engine.CachedPictureBytes(), bytesBefore + std::size_t{3} * 540 * 960 * 4);
    // One of them changes, and they are drawn one by one again.
    over[1]->color = kWhite;
    for (int i = 0; i < 3; ++i) {
        below.Object().transform.position.x += 0.05f;
        engine.Draw(screen.Buffer());
        EXPECT_EQ(FirstApart(screen, engine.TakeScreenshot()), -1) << "after the change, frame " << i;
    }
}

/// What glides between pixels is kept filtered at its fraction of a pixel, and then drawn as it was filtered.
TEST_F(RenderTest, APictureBetweenPixelsIsKeptAtItsFractionAndDrawnAsItWasFiltered) {
    Square(NewObject(), 0x3a7d44, {-1, 0}).Object().transform.size = {6, 10};
    auto& sprite = NewObject().Add<SpriteRenderer>(Halves());
    sprite.smooth = true;
    struct Case {
        Transform transform;
        float alpha = 1;
    };
    const Case cases[] = {
        {{.position = {0.123f, -0.377f, 0}}, 1},
        {{.position = {-1.2071f, 2.0913f, 0}, .scale = {-1, 1}}, 1},
        {{.position = {0.7071f, 0.4142f, 0}, .scale = {1, -1.37f}}, 0.6f},
        {{.position = {-0.333f, -2.5f, 0}, .rotation = 180}, 1},
    };
    Screenshot screen(Platform().ScreenSize());
    for (const Case& each : cases) {
        sprite.Object().transform = each.transform;
        sprite.color = kWhite.WithAlpha(each.alpha);
        // Nothing is kept for this place yet, so this is filtered as it is drawn.
        const Screenshot filtered = engine.TakeScreenshot();
        const std::size_t bytesBefore = engine.CachedPictureBytes();
        for (int frame = 0; frame < 3; ++frame) engine.Draw(screen.Buffer());
        EXPECT_GT(engine.CachedPictureBytes(), bytesBefore + std::size_t{100} * 100 * 4);
        EXPECT_EQ(FirstApart(screen, filtered), -1) << each.transform.position.x;

        // Within the same eighth of a pixel nothing on the screen changes.
        sprite.Object().transform.position.x += 0.0002f;
        EXPECT_TRUE(engine.Draw(screen.Buffer()).empty()) << each.transform.position.x;
        EXPECT_EQ(FirstApart(screen, engine.TakeScreenshot()), -1);
    }
}

/// A picture kept at its fraction of a pixel is worth it only if it is drawn again: one that comes back among
/// a few places is kept at each, while one seen twice at each size as it pulses soon has no more kept.
TEST_F(RenderTest, PicturesBetweenPixelsAreKeptOnlyWhileTheKeptOnesAreDrawnAgain) {
    struct Place {
        float scale;
        Vec2 pixels;
    };
    std::vector<Place> comingBack;
    for (int cycle = 0; cycle < 8; ++cycle) {
        for (int k = 0; k < 12; ++k)
            comingBack.push_back(
                {1, Vec2{static_cast<float>(k % 8), static_cast<float>(k / 8)} / 8.0f + 0.06f});
    }
    std::vector<Place> pulsing;
    for (int i = 0; i < 30; ++i) {
        const float scale = 1 + 0.01f * static_cast<float>(i);
        for (const float x : {0.06f, 0.56f, 0.06f}) pulsing.push_back({scale, {x, 0.06f}});
    }
    struct Case {
        const char* name;
        std::uint32_t colour;
        std::vector<Place> frames;
        std::size_t leastKept, mostKept;
    };
    const std::size_t kept = std::size_t{135} * 135 * 4;
    const Case cases[] = {{"coming back", kRed, comingBack, 12 * std::size_t{100} * 100 * 4, 20 * kept},
                          {"pulsing", kBlue, pulsing, 0, 8 * kept}};
    Square(NewObject(), 0x3a7d44, {-1, 0}).Object().transform.size = {6, 10};
    Screenshot screen(Platform().ScreenSize());
    for (const Case& each : cases) {
        // A picture of its own, so that nothing kept for the case before counts.
        auto& sprite = NewObject().Add<SpriteRenderer>(OneColour(each.colour));
        sprite.smooth = true;
        engine.Draw(screen.Buffer());
        const std::size_t bytesBefore = engine.CachedPictureBytes();
        for (const Place& place : each.frames) {
            sprite.Object().transform = {.position = {place.pixels.x / 100, place.pixels.y / 100, 0},
                                         .scale = Vec2(place.scale)};
            engine.Draw(screen.Buffer());
        }
        const std::size_t grown = engine.CachedPictureBytes() - bytesBefore;
        EXPECT_GE(grown, each.leastKept) << each.name;
        EXPECT_LE(grown, each.mostKept) << each.name;
        sprite.Object().SetActive(false);
    }
}

/// Something moving behind still things is drawn beneath them where it passes, and the still layer stays.
TEST_F(RenderTest, WhatMovesBehindTheStillLayerLeavesItWithThePixelsOfAWholeFrame) {
    Square(NewObject(), 0x3a7d44, {-1, 0}).Object().transform.size = {6, 10};
    for (int i = 0; i < 6; ++i) {
        auto& sprite = NewObject().Add<SpriteRenderer>(Halves(), Sorting{0, i});
        sprite.Object().transform = {.position = {-2.1f + 0.8f * i, 1.3f - 0.55f * i, 0},
                                     .rotation = i * 17.0f};
        sprite.color = kWhite.WithAlpha(0.8f);
    }
    // Clear of the still ones until the layer is made, then across them.
    auto& behind = NewObject().Add<SpriteRenderer>(Halves(), Sorting{0, -1});
    behind.smooth = true;
    Screenshot screen(Platform().ScreenSize());
    std::size_t withLayer = 0;
    for (int frame = 0; frame < 60; ++frame) {
        behind.Object().transform.position = {-2.5f + 0.1f * frame, -4 + 0.1f * frame, 0};
        const float changed = ScreenShare(engine.Draw(screen.Buffer()));
        if (frame == 15) withLayer = engine.CachedPictureBytes();
        if (frame <= 15) continue;
        EXPECT_LT(changed, 0.25f) << frame;
        EXPECT_EQ(FirstApart(screen, engine.TakeScreenshot()), -1) << frame;
        // The layer, a screen of pixels, was not dropped to be made again.
        EXPECT_GE(engine.CachedPictureBytes() + std::size_t{540} * 960 * 2, withLayer) << frame;
    }
}

TEST_F(RenderTest, ManyThingsMovingInTwoPlacesRedrawThosePlacesAlone) {
    std::vector<GameObject*> moving;
    for (const Vec2& corner : {Vec2{-2.4f, 4.2f}, Vec2{1.6f, -3.6f}}) {
        for (int i = 0; i < 30; ++i) {
            GameObject& object = Square(NewObject(), kGreen, {}).Object();
            object.transform.size = {0.1f, 0.1f};
            const int row = i / 6;
            const int column = i % 6;
            object.transform.position = {corner.x + 0.15f * static_cast<float>(column),
                                         corner.y - 0.15f * static_cast<float>(row), 0};
            moving.push_back(&object);
        }
    }
    Screenshot screen(Platform().ScreenSize());
    engine.Draw(screen.Buffer());
    for (int step = 0; step < 5; ++step) {
        for (GameObject* object : moving) object->transform.position.x += 0.03f;
        float area = 0;
        for (const Rect& rect : engine.Draw(screen.Buffer())) area += rect.Size().x * rect.Size().y;
        EXPECT_LT(area, 0.05f * 540 * 960);
        EXPECT_EQ(screen.pixels, engine.TakeScreenshot().pixels) << "step " << step;
    }
}

/// Bilinear filtering of premultiplied pixels, and the blend over an opaque ground, written out plainly.
std::uint32_t FilteredOverByHand(const PixelRows& source, Vec2 at, float alpha, std::uint32_t ground) {
    const Vec2 corner = at - 0.5f;
    const Vec2 whole{std::floor(corner.x), std::floor(corner.y)};
    const Vec2 part = corner - whole;
    const auto texel = [&](int x, int y, int shift) -> double {
        const bool inside = x >= 0 && y >= 0 && x < source.width && y < source.height;
        return inside ? source.pixels[y * source.pixelsPerRow + x] >> shift & 0xff : 0;
    };
    const auto x = static_cast<int>(whole.x);
    const auto y = static_cast<int>(whole.y);
    double channels[4];
    for (int i = 0; i < 4; ++i) {
        const int shift = 8 * i;
        const double top = texel(x, y, shift) * (1 - part.x) + texel(x + 1, y, shift) * part.x;
        const double bottom = texel(x, y + 1, shift) * (1 - part.x) + texel(x + 1, y + 1, shift) * part.x;
        channels[i] = (top * (1 - part.y) + bottom * part.y) * alpha;
    }
    std::uint32_t blended = 0;
    for (int i = 0; i < 3; ++i) {
        const double under = (ground >> (8 * i) & 0xff) * (1 - channels[3] / 255);
        blended |= static_cast<std::uint32_t>(std::lround(std::min(255.0, channels[i] + under))) << (8 * i);
    }
    return blended;
}

TEST(FilteredBlendTest, BlendsATurnedPictureFilteredAsWrittenOutPlainly) {
    // A ramp of colour and coverage, so that a pixel's worth of misplacement shows.
    constexpr int kSide = 48;
    std::vector<std::uint32_t> pixels(std::size_t{kSide} * kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const std::uint32_t a = 255 - 4 * y;
            pixels[y * kSide + x] =
                a << 24 | (a * x / kSide) << 16 | (a * (kSide - x) / kSide / 2) << 8 | a / 3;
        }
    }
    const PixelRows source{pixels.data(), kSide, kSide, kSide};
    struct Case {
        float degrees;
        Vec2 scale;
        float alpha;
        Rect area;
    };
    const Case cases[] = {
        {17, {1, 1}, 1, {{0, 0}, {120, 120}}},
        {-161, {0.7f, 1.3f}, 0.5f, {{0, 0}, {120, 120}}},
        {90.4f, {1, -1}, 1, {{0, 0}, {120, 120}}},
        {33, {2.2f, 2.2f}, 0.8f, {{30, 40}, {90, 80}}},
    };
    for (const Case& each : cases) {
        Screenshot ours({120, 120});
        for (std::size_t i = 0; i < ours.pixels.size(); ++i) ours.pixels[i] = i / 7 % 3 ? 0x30a050 : 0xf0e0d0;
        Screenshot byHand = ours;
        const Affine toScreen = Affine::Placement({57.3f, 61.6f}, each.degrees, each.scale) *
                                Affine::Translation({-kSide / 2.0f, -kSide / 2.0f});
        const Affine toSource = toScreen.Inverse();
        BlendFiltered(source, {ours.pixels.data(), 120, 120, 120}, toSource, each.area, each.alpha);
        for (auto y = static_cast<int>(each.area.min.y); y < static_cast<int>(each.area.max.y); ++y) {
            for (auto x = static_cast<int>(each.area.min.x); x < static_cast<int>(each.area.max.x); ++x) {
                std::uint32_t& pixel = byHand.pixels[y * 120 + x];
                pixel = FilteredOverByHand(source, toSource * Vec2{x + 0.5f, y + 0.5f}, each.alpha, pixel);
            }
        }
        EXPECT_EQ(FirstApart(ours, byHand), -1) << each.degrees;
        EXPECT_NE(ours.RgbAt(57, 61), 0x30a050) << each.degrees;
    }
}

/// The compositor's way, a pixel at a time: the point steps along each row in sixteenths of a sixteenth from
/// where the row starts, each filter weight keeps seven bits, and each product is rounded to 255ths.
void BlendFilteredInSteps(const PixelRows& source, const PixelRows& target, const Affine& toSource,
                          const Rect& area, float alpha) {
    const auto fixed = [](float value) { return static_cast<std::int32_t>(std::lround(value * 65536.0)); };
    const auto times = [](int a, int b) {
        const int product = a * b + 128;
        return (product + (product >> 8)) >> 8;
    };
    const auto texel = [&](int x, int y, int shift) -> int {
        const bool inside = x >= 0 && y >= 0 && x < source.width && y < source.height;
        return inside ? static_cast<int>(source.pixels[y * source.pixelsPerRow + x] >> shift & 0xff) : 0;
    };
    const int mask = static_cast<int>(std::lround(alpha * 65535.0f)) >> 8;
    const Rect within = area.Intersection({{}, {target.width, target.height}});
    const auto left = static_cast<int>(within.min.x);
    for (auto y = static_cast<int>(within.min.y); y < static_cast<int>(within.max.y); ++y) {
        const Vec2 start = toSource * Vec2{left + 0.5f, y + 0.5f};
        for (int x = left; x < static_cast<int>(within.max.x); ++x) {
            const std::int32_t sx = fixed(start.x) - 32768 + (x - left) * fixed(toSource.x.x);
            const std::int32_t sy = fixed(start.y) - 32768 + (x - left) * fixed(toSource.x.y);
            const int column = sx >> 16;
            const int line = sy >> 16;
            const int fx = sx >> 9 & 0x7f;
            const int fy = sy >> 9 & 0x7f;
            int channels[4];
            int any = 0;
            for (int i = 0; i < 4; ++i) {
                const int shift = 8 * i;
                const int tl = texel(column, line, shift), tr = texel(column + 1, line, shift);
                const int bl = texel(column, line + 1, shift), br = texel(column + 1, line + 1, shift);
                any |= tl | tr | bl | br;
                const int sum = (tl * (128 - fx) + tr * fx) * (128 - fy) + (bl * (128 - fx) + br * fx) * fy;
                channels[i] = mask < 255 ? times(sum >> 14, mask) : sum >> 14;
            }
            std::uint32_t& pixel = target.pixels[y * target.pixelsPerRow + x];
            if (any == 0) continue;  // nothing of the source here: the pixel is left as it was
            std::uint32_t blended = 0xff000000;
            for (int i = 0; i < 3; ++i) {
                const int under = times(static_cast<int>(pixel >> (8 * i) & 0xff), 255 - channels[3]);
                blended |= static_cast<std::uint32_t>(std::min(255, under + channels[i])) << (8 * i);
            }
            pixel = blended;
        }
    }
}

TEST(FilteredBlendTest, BlendsBitForBitAsTheCompositorSteps) {
    // Coverage that falls from the top down, with clear stripes and a clear margin: runs of pixels where
    // nothing shows lie beside and among those that show.
    const auto picture = [](int width, int height) {
        std::vector<std::uint32_t> pixels(std::size_t{1} * width * height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool clear = x % 23 < 5 || y % 17 == 3 || x >= width - 3;
                const std::uint32_t a = clear ? 0 : 255 - 200 * y / height;
                pixels[y * width + x] = a << 24 | (a * x / width) << 16 | (a * (y % 7) / 7) << 8 | a / 3;
            }
        }
        return pixels;
    };
    const std::vector<std::uint32_t> tall = picture(61, 47);
    const std::vector<std::uint32_t> line{0xff802040, 0x80402010};
    // Wider than the eight-pixel step takes.
    const std::vector<std::uint32_t> wide = picture(32800, 3);
    struct Case {
        const char* name;
        PixelRows source;
        Affine toScreen;
        float alpha;
        Rect area;
    };
    const PixelRows tallRows{const_cast<std::uint32_t*>(tall.data()), 61, 47, 61};
    const auto placed = [](Vec2 at, float degrees, Vec2 scale, Vec2 size) {
        return Affine::Placement(at, degrees, scale) * Affine::Translation(-size / 2.0f);
    };
    const Case cases[] = {
        {"turned", tallRows, placed({60.3f, 58.7f}, 17, {1, 1}, {61, 47}), 1, {{0, 0}, {120, 120}}},
        {"faded", tallRows, placed({61.5f, 60.2f}, -33, {1, 1}, {61, 47}), 0.6f, {{0, 0}, {120, 120}}},
        {"nearly upright, stretched",
         tallRows,
         placed({59.9f, 60.4f}, 0.3f, {1.02f, 0.97f}, {61, 47}),
         1,
         {{0, 0}, {120, 120}}},
        {"mirrored, scaled",
         tallRows,
         placed({57.1f, 62.8f}, 148, {-0.7f, 1.6f}, {61, 47}),
         0.8f,
         {{0, 0}, {120, 120}}},
        {"quarter turn and a bit",
         tallRows,
         placed({60.6f, 59.4f}, 90.2f, {1, -1}, {61, 47}),
         1,
         {{0, 0}, {120, 120}}},
        {"beyond the screen",
         tallRows,
         placed({8.4f, 110.2f}, 24, {2.1f, 2.1f}, {61, 47}),
         1,
         {{-60, 40}, {200, 190}}},
        {"part of the area",
         tallRows,
         placed({60.3f, 58.7f}, 41, {1.3f, 1.3f}, {61, 47}),
         0.5f,
         {{33.6f, 20.2f}, {79.8f, 101.5f}}},
        {"two pixels",
         {const_cast<std::uint32_t*>(line.data()), 2, 1, 2},
         placed({60, 60}, 10, {9, 9}, {2, 1}),
         1,
         {{0, 0}, {120, 120}}},
        {"wide",
         {const_cast<std::uint32_t*>(wide.data()), 32800, 3, 32800},
         placed({60, 60}, 7, {1, 30}, {32800, 3}),
         1,
         {{0, 0}, {120, 120}}},
    };
    for (const Case& each : cases) {
        // Opaque, but for some pixels of no alpha, which stay so where nothing shows.
        Screenshot ours({120, 120});
        for (std::size_t i = 0; i < ours.pixels.size(); ++i)
            ours.pixels[i] = (i / 7 % 3 ? 0x30a050 : 0xf0e0d0) | (i % 11 ? 0xff000000 : 0);
        const Screenshot ground = ours;
        Screenshot inSteps = ours;
        const Affine toSource = each.toScreen.Inverse();
        BlendFiltered(each.source, {ours.pixels.data(), 120, 120, 120}, toSource, each.area, each.alpha);
        BlendFilteredInSteps(each.source, {inSteps.pixels.data(), 120, 120, 120}, toSource, each.area,
                             each.alpha);
        EXPECT_EQ(FirstApart(ours, inSteps, 0), -1) << each.name;
        EXPECT_EQ(ours.pixels, inSteps.pixels) << each.name;
        // Enough of it shows for a fault to show.
        std::size_t changed = 0;
        for (std::size_t i = 0; i < ours.pixels.size(); ++i) changed += ours.pixels[i] != ground.pixels[i];
        EXPECT_GT(changed, 200U) << each.name;
    }
}

TEST_F(RenderTest, KeepsPicturesAsPixelsOnlyAsFarAsItsBudgetGoes) {
    auto& shown = NewObject().Add<SpriteRenderer>();
    shown.Object().transform.scale = Vec2(9.6f);  // 960 pixels square, 3.5 MiB as pixels
    std::vector<Sprite> pictures;
    for (int each = 0; each < 40; ++each) {
        shown.sprite = pictures.emplace_back(OneColour(each));
        engine.TakeScreenshot();
    }
    const double mib = static_cast<double>(engine.CachedPictureBytes()) / (1 << 20);
    EXPECT_GT(mib, 40);
    EXPECT_LT(mib, 48 + 4);
}

// A raster taken again from the last frame must not outlive the cache dropping it, as screenshots can do
// between two frames of the window.
TEST_F(RenderTest, AStillSpriteIsDrawnRightAfterScreenshotsHaveDroppedItsPicture) {
    auto& still = NewObject().Add<SpriteRenderer>(Halves());
    still.Object().transform.scale = Vec2(2.0f);
    Screenshot screen(Platform().ScreenSize());
    for (int i = 0; i < 3; ++i) engine.Draw(screen.Buffer());

    still.Object().SetActive(false);
    auto& large = NewObject().Add<SpriteRenderer>();
    large.Object().transform.scale = Vec2(9.6f);  // 3.5 MiB as pixels: sixteen go past the budget
    std::vector<Sprite> pictures;
    for (int each = 0; each < 16; ++each) {
        large.sprite = pictures.emplace_back(OneColour(each));
        engine.TakeScreenshot();
    }
    large.Object().SetActive(false);
    still.Object().SetActive(true);

    Screenshot fresh(Platform().ScreenSize());
    FrameBuffer buffer = fresh.Buffer();
    buffer.fresh = true;
    engine.Draw(buffer);
    EXPECT_EQ(FirstApart(fresh, engine.TakeScreenshot()), -1);
    EXPECT_EQ(fresh.RgbAt(230, 480), kRed);
}

TEST_F(RenderTest, AnAnchoredImageKeepsItsCornerOnEveryScreenAndFillsInPart) {
    GameObject& canvas = NewObject().Add<Canvas>().Object();
    GameObject& corner = canvas.AddChild("corner");
    corner.transform = {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .size = {200, 200}};
    auto& image = corner.Add<Image>(Color::Hex(kGreen));
    image.fill = Image::Fill::Clockwise;
    image.fillAmount = 0.5f;
    for (const Vec2& size : {Vec2{540, 960}, Vec2{540, 1260}, Vec2{720, 960}}) {
        Platform().SetScreenSize(size);
        EXPECT_EQ(At(static_cast<int>(size.x) - 2, 98), kGreen);
        EXPECT_EQ(At(static_cast<int>(size.x) - 2, 102), 0);
        EXPECT_EQ(At(static_cast<int>(size.x) - 60, 50), 0);
    }
    EXPECT_EQ(GameArea({1920, 1000}), (Rect{{585, 0}, {1335, 1000}}));
}

TEST_F(RenderTest, TextShrinksToItsBoxRunsRightToLeftAndHonoursOnlyKnownSpriteTags) {
    for (const bool wraps : {false, true}) {
        const TextBlock block("A rather long label for so small a box", {.size = 60, .wraps = wraps},
                              {300, 120}, {});
        EXPECT_LE(block.Size().x, 300.5);
        EXPECT_LE(block.Size().y, 120.5);
    }
    const TextBlock arabic("مرحبا", {}, {}, {});
    EXPECT_GT(arabic.CaretX(0), arabic.CaretX(4));

    const auto width = [](const char* text) {
        return TextBlock(text, {.size = 40}, {}, {Halves()}).Size().x;
    };
    EXPECT_NEAR(width("<sprite index=0>"), 50, 1);
    EXPECT_GT(width("<sprite index=1>"), 200);
    EXPECT_GT(width("<b>\xff</b>"), 100);
}

TEST_F(RenderTest, StackedArabicMarksNeverTouchTheLineAbove) {
    // Runs of screen rows with ink in them: lines that touch would run together.
    const auto inkBands = [this](const std::string& text) {
        GameObject& object = NewObject();
        object.Add<SpriteRenderer>(TextBlock(text, {.size = 60}, {}, {}).AsSprite());
        const Screenshot shot = engine.TakeScreenshot();
        object.SetActive(false);
        int bands = 0;
        bool inked = false;
        for (int y = 0; y < shot.height; ++y) {
            bool rowInked = false;
            for (int x = 0; x < shot.width && !rowInked; ++x) rowInked = shot.RgbAt(x, y) != shot.RgbAt(0, 0);
            bands += rowInked && !inked;
            inked = rowInked;
        }
        return bands;
    };
    // The hamza and the tanween on the alef of the second line reach as high as a line can.
    EXPECT_EQ(inkBands("ما يلي\nأولًا"), inkBands("ما يلي") + inkBands("أولًا"));
}

TEST_F(RenderTest, DecodesWhatItEncodesAndRefusesTheRest) {
    const std::string png = Halves().EncodePng();
    EXPECT_EQ(Sprite::Decode(png).Size(), Vec2(100));
    EXPECT_EQ(Sprite::Decode(Halves().EncodeJpeg()).Size(), Vec2(100));

    std::string huge = png;
    huge[17] = 1;  // The width, in the header.
    for (const std::string& bad : {std::string(), std::string("<svg/>"), png.substr(0, 40), huge}) {
        EXPECT_FALSE(Sprite::Decode(bad));
    }
    EXPECT_THROW(Sprite("no/such/picture"), AssetError);
    EXPECT_THROW(Sprite("icon#nothing").Size(), AssetError);
}

}  // namespace
}  // namespace engine
