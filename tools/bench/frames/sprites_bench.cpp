// A frame of 600 moving sprites: through the whole engine, and as a bare SDL loop with no GPU.

#include <algorithm>
#include <filesystem>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "core/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "frame_times.h"

namespace pellamora {
namespace {

constexpr int kSprites = 600;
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

void SpritesInEngine(benchmark::State& state) {
    Engine engine({.dataFolder = std::filesystem::temp_directory_path(), .screenSize = kScreen});
    Scenes().Active().AddObject("Camera").Add<Camera>(kScreen.y / 2 / kPixelsPerUnit);
    for (int i = 0; i < kSprites; ++i) {
        GameObject& object = Scenes().Active().AddObject("Ball");
        object.Add<SpriteRenderer>(Ball());
        object.Add<Orbit>(i);
    }
    Screenshot screen(kScreen);
    for ([[maybe_unused]] auto frame : state) {
        engine.Step(kFrameSeconds);
        engine.Draw(screen.Buffer());
    }
    state.counters["covered_px"] = PixelsCovered(screen.pixels.data(), screen.width * screen.height);
}

SDL_Texture* BallTexture(SDL_Renderer* renderer) {
    std::vector<std::uint32_t> pixels(std::size_t{kSide} * kSide);
    for (int i = 0; i < kSide * kSide; ++i) {
        const float radius = Length(Vec2{i % kSide, i / kSide} - 23.5f);
        pixels[i] = static_cast<std::uint32_t>(255 * Clamp01(23.5f - radius)) << 24 |
                    (radius < 19 ? 0xf0453e : 0x7a1220);
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kSide, kSide);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), kSide * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void SpritesInBareSdl(benchmark::State& state) {
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    SDL_Texture* ball = BallTexture(renderer);
    double time = 0;
    for ([[maybe_unused]] auto frame : state) {
        time += kFrameSeconds;
        SDL_RenderClear(renderer);
        for (int i = 0; i < kSprites; ++i) {
            const Vec2 corner = (kScreen - float{kSide}) / 2.0f + PlaceOf(i, time);
            const SDL_Rect place{static_cast<int>(corner.x), static_cast<int>(corner.y), kSide, kSide};
            SDL_RenderCopy(renderer, ball, nullptr, &place);
        }
        SDL_RenderPresent(renderer);
    }
    state.counters["covered_px"] =
        PixelsCovered(static_cast<const std::uint32_t*>(screen->pixels), screen->w * screen->h);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
}

BENCHMARK(SpritesInEngine)->Unit(benchmark::kMillisecond);
BENCHMARK(SpritesInBareSdl)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellamora
