// A frame of 200 or 600 moving sprites: through the whole engine; with pixman called directly, the compositor
// that the engine itself draws with, which is its floor; the two in turn, for the ratio of the engine to its
// floor; and with SDL's run-length blit, the quickest way SDL has.

#include <algorithm>
#include <ctime>
#include <filesystem>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <pixman.h>

#include "core/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "frame_times.h"

namespace pellamora {
namespace {

constexpr int kSide = 48;

/// Screen pixels from the centre.
Vec2 PlaceOf(int index, double time) {
    const auto angle = static_cast<float>(time * 3 + index);
    return Vec2{index % 20 * 24 - 228, index / 20 * 30 - 435} +
           Vec2{std::cos(angle), std::sin(angle)} * 14.0f;
}

Sprite Ball() {
    return Sprite::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">)"
        R"(<circle cx="24" cy="24" r="21" fill="#f0453e" stroke="#7a1220" stroke-width="4"/></svg>)");
}

/// How many pixels differ from the background, taken as the top left one, which no ball reaches: the two
/// ways must show the same picture for their times to compare.
double PixelsCovered(const std::uint32_t* pixels, int count) {
    const std::uint32_t background = pixels[0] & 0xffffff;
    return static_cast<double>(std::count_if(
        pixels, pixels + count, [&](std::uint32_t pixel) { return (pixel & 0xffffff) != background; }));
}

class Orbit final : public Component {
public:
    explicit Orbit(int index) : index_(index) {}

private:
    void OnUpdate() override {
        Object().transform.position = {PlaceOf(index_, Time().Now()) / kPixelsPerUnit, 0};
    }

    int index_;
};

/// The balls on the engine's screen, each moved by a component of its own.
class EngineSprites {
public:
    explicit EngineSprites(int count) {
        Scenes().Active().AddObject("Camera").Add<Camera>(kScreen.y / 2 / kPixelsPerUnit);
        for (int i = 0; i < count; ++i) {
            GameObject& object = Scenes().Active().AddObject("Ball");
            object.Add<SpriteRenderer>(Ball());
            object.Add<Orbit>(i);
        }
    }

    void Frame() {
        engine_.Step(kFrameSeconds);
        engine_.Draw(screen_.Buffer());
    }
    double Covered() const { return PixelsCovered(screen_.pixels.data(), screen_.width * screen_.height); }

private:
    Engine engine_{{.dataFolder = std::filesystem::temp_directory_path(), .screenSize = kScreen}};
    Screenshot screen_{kScreen};
};

void SpritesInEngine(benchmark::State& state) {
    EngineSprites sprites(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto frame : state) sprites.Frame();
    state.counters["covered_px"] = sprites.Covered();
}

/// The ball as straight or premultiplied ARGB.
std::vector<std::uint32_t> BallPixels(bool premultiplied) {
    std::vector<std::uint32_t> pixels(std::size_t{kSide} * kSide);
    for (int i = 0; i < kSide * kSide; ++i) {
        const float radius = Length(Vec2{i % kSide, i / kSide} - 23.5f);
        const float alpha = Clamp01(23.5f - radius);
        const std::uint32_t rgb = radius < 19 ? 0xf0453e : 0x7a1220;
        std::uint32_t pixel = static_cast<std::uint32_t>(255 * alpha) << 24;
        for (const int shift : {0, 8, 16}) {
            const float channel = static_cast<float>(rgb >> shift & 0xff) * (premultiplied ? alpha : 1);
            pixel |= static_cast<std::uint32_t>(std::lround(channel)) << shift;
        }
        pixels[i] = pixel;
    }
    return pixels;
}

/// The corner of each ball on the screen in this frame.
SDL_Rect PlaceOnScreen(int index, double time) {
    const Vec2 corner = (kScreen - float{kSide}) / 2.0f + PlaceOf(index, time);
    return {static_cast<int>(corner.x), static_cast<int>(corner.y), kSide, kSide};
}

/// The same balls, drawn with pixman directly on a screen of its own.
class PixmanSprites {
public:
    explicit PixmanSprites(int count)
        : count_(count),
          screenPixels_(static_cast<std::size_t>(kScreen.x * kScreen.y)),
          ballPixels_(BallPixels(/*premultiplied=*/true)),
          screen_(
              pixman_image_create_bits(PIXMAN_x8r8g8b8, width_, height_, screenPixels_.data(), width_ * 4)),
          ball_(pixman_image_create_bits(PIXMAN_a8r8g8b8, kSide, kSide, ballPixels_.data(), kSide * 4)),
          clear_(pixman_image_create_solid_fill(&kBlack)) {}
    PixmanSprites(const PixmanSprites&) = delete;
    PixmanSprites& operator=(const PixmanSprites&) = delete;
    ~PixmanSprites() {
        for (pixman_image_t* image : {screen_, ball_, clear_}) pixman_image_unref(image);
    }

    void Frame() {
        time_ += kFrameSeconds;
        pixman_image_composite32(PIXMAN_OP_SRC, clear_, nullptr, screen_, 0, 0, 0, 0, 0, 0, width_, height_);
        for (int i = 0; i < count_; ++i) {
            const SDL_Rect place = PlaceOnScreen(i, time_);
            pixman_image_composite32(PIXMAN_OP_OVER, ball_, nullptr, screen_, 0, 0, 0, 0, place.x, place.y,
                                     kSide, kSide);
        }
    }
    double Covered() const { return PixelsCovered(screenPixels_.data(), width_ * height_); }

private:
    static constexpr pixman_color_t kBlack{0, 0, 0, 0xffff};

    int count_;
    int width_ = static_cast<int>(kScreen.x);
    int height_ = static_cast<int>(kScreen.y);
    double time_ = 0;
    std::vector<std::uint32_t> screenPixels_;
    std::vector<std::uint32_t> ballPixels_;
    pixman_image_t* screen_;
    pixman_image_t* ball_;
    pixman_image_t* clear_;
};

void SpritesWithPixman(benchmark::State& state) {
    PixmanSprites sprites(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto frame : state) sprites.Frame();
    state.counters["covered_px"] = sprites.Covered();
}

/// The engine and pixman in turn, a frame each, so that a busy machine weighs on both alike: the ratio of
/// their times is steadier than that of two benchmarks run one after the other.
void SpritesEngineOverPixman(benchmark::State& state) {
    EngineSprites engine(static_cast<int>(state.range(0)));
    PixmanSprites pixman(static_cast<int>(state.range(0)));
    std::vector<double> ratios;
    std::vector<double> engineMs;
    std::vector<double> pixmanMs;
    for ([[maybe_unused]] auto frame : state) {
        const double start = ThreadMilliseconds();
        engine.Frame();
        const double between = ThreadMilliseconds();
        pixman.Frame();
        const double end = ThreadMilliseconds();
        engineMs.push_back(between - start);
        pixmanMs.push_back(end - between);
        if (end > between) ratios.push_back((between - start) / (end - between));
    }
    state.counters["engine_ms"] = Median(engineMs);
    state.counters["pixman_ms"] = Median(pixmanMs);
    state.counters["ratio"] = Median(ratios);
}

void SpritesWithSdlRle(benchmark::State& state) {
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888);
    std::vector<std::uint32_t> ballPixels = BallPixels(/*premultiplied=*/false);
    SDL_Surface* ball = SDL_CreateRGBSurfaceWithFormatFrom(ballPixels.data(), kSide, kSide, 32, kSide * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
    SDL_SetSurfaceBlendMode(ball, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceRLE(ball, 1);
    double time = 0;
    for ([[maybe_unused]] auto frame : state) {
        time += kFrameSeconds;
        SDL_FillRect(screen, nullptr, 0);
        for (int i = 0; i < state.range(0); ++i) {
            SDL_Rect place = PlaceOnScreen(i, time);
            SDL_BlitSurface(ball, nullptr, screen, &place);
        }
    }
    state.counters["covered_px"] =
        PixelsCovered(static_cast<const std::uint32_t*>(screen->pixels), screen->w * screen->h);
    SDL_FreeSurface(ball);
    SDL_FreeSurface(screen);
}

BENCHMARK(SpritesInEngine)->Arg(200)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(SpritesWithPixman)->Arg(200)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(SpritesEngineOverPixman)->Arg(200)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(SpritesWithSdlRle)->Arg(200)->Arg(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellamora
