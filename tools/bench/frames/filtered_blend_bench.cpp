// The turned parts of a dancing figure blended over the screen, as the home screen draws them in a frame:
// with `BlendFiltered`, and through pixman's own filter for turned pictures as the floor to beat.

#include <algorithm>
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>
#include <pixman.h>

#include "engine/render/filtered_blend.h"
#include "frame_times.h"

namespace pellamora {
namespace {

using engine::Affine;
using engine::Clamp01;
using engine::Length;
using engine::PixelRows;
using engine::Rect;
using engine::Vec2;

/// A limb as a figure's part is kept: a rounded bar, solid with a soft edge and a darker rim, in a rectangle
/// with clear margins, premultiplied.
std::vector<std::uint32_t> Limb(int width, int height) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    // Half the picture's size is also its middle, from which the distances below are measured. The
    // bar reaches 0.85 of it on both axes: a 16 by 20 part has half {8, 10}, radius 6 and inner
    // {0.8, 2.5}, so it ends 6.8 and 8.5 pixels from the middle and leaves the rest clear.
    const Vec2 half{width * 0.5f, height * 0.5f};
    const float radius = std::min(half.x, half.y) * 0.75f;
    const Vec2 inner = half * 0.85f - radius;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // How far the pixel's centre lies beyond the inner rectangle on each axis, zero within
            // it. The bar is everything within radius of that rectangle, which is what rounds its
            // corners.
            const Vec2 past{std::max(std::abs(x + 0.5f - half.x) - inner.x, 0.0f),
                            std::max(std::abs(y + 0.5f - half.y) - inner.y, 0.0f)};
            // Below zero inside the bar, above zero outside. The next line turns it into a ramp
            // one pixel wide: solid from half a pixel inside the outline, clear from half a pixel
            // outside.
            const float outside = Length(past) - radius;
            const float alpha = Clamp01(0.5f - outside);
            // The rim is the outer three pixels, so a part with a radius under 3, such as the 4 by
            // 5 ones, is rim all over. Elsewhere green climbs down the picture by at most 39, from
            // 0xa0 to 0xc7, and so cannot carry into red.
            const std::uint32_t rgb = outside > -3 ? 0x5a2a14 : 0xd9a066 + (y * 40 / height << 8);
            std::uint32_t pixel = static_cast<std::uint32_t>(std::lround(255 * alpha)) << 24;
            // Each channel is scaled by the alpha stored above it and rounded the same way, so
            // none can exceed it, as premultiplied pixels require. Half covered, the rim's
            // 0x5a2a14 becomes 0x802d150a.
            for (const int shift : {0, 8, 16})
                pixel |= static_cast<std::uint32_t>(std::lround((rgb >> shift & 0xff) * alpha)) << shift;
            pixels[static_cast<std::size_t>(y) * width + x] = pixel;
        }
    }
    return pixels;
}

// One picture to blend. toSource leads from the screen to the picture, not the other way, and area
// is the rectangle of whole screen pixels to fill. The first row below takes its corner (222, 500)
// to about (-1.5, -2.0), just outside its 93 by 83 picture.
struct Part {
    int width;
    int height;
    Affine toSource;
    Rect area;
    float alpha = 1;
};

/// The turned parts of the home screen's figures in one frame, as it asked for them: nearly upright, some
/// mirrored or a quarter turn off, and stretched a little as they dance.
const Part kHomeScreen[] = {
    {93, 83, {{1.006487, 0.003619}, {-0.003414, 0.998778}, {-223.2740, -502.1524}}, {{222, 500}, {318, 587}}},
    {47, 19, {{1.004267, 0.003700}, {-0.003406, 1.021241}, {-248.6917, -549.5458}}, {{248, 536}, {298, 557}}},
    {22, 17, {{1.018512, 0.003820}, {-0.003455, 1.054317}, {-265.0526, -594.1525}}, {{261, 561}, {285, 580}}},
    {96, 45, {{0.999994, 0.003652}, {-0.003392, 1.007803}, {-229.0335, -493.5649}}, {{229, 487}, {328, 535}}},
    {29, 41, {{1.000029, -0.121135}, {0.113982, 0.994822}, {-296.6818, -545.8683}}, {{225, 575}, {261, 622}}},
    {36, 48, {{0.068244, 1.007931}, {-1.005644, 0.064025}, {581.3234, -318.9578}}, {{277, 560}, {330, 602}}},
    {16, 20, {{0.867453, -0.100509}, {0.095658, 0.824978}, {-124.0915, -314.7791}}, {{95, 392}, {119, 421}}},
    {16, 20, {{0.874102, 0.100509}, {-0.096391, 0.824978}, {-61.3117, -337.8096}}, {{112, 392}, {136, 421}}},
    {24, 29, {{0.896135, -0.072037}, {0.068611, 0.851621}, {-96.8960, -247.1786}}, {{81, 296}, {113, 335}}},
    {24, 29, {{0.896135, 0.072037}, {-0.068611, 0.851621}, {-85.2151, -263.7471}}, {{117, 296}, {149, 335}}},
    {22, 29, {{0.182397, -1.005900}, {0.969056, 0.171370}, {-367.6527, 43.3212}}, {{75, 358}, {110, 389}}},
    {22, 29, {{0.182397, 1.005900}, {-0.969056, 0.171370}, {347.7015, -188.0358}}, {{120, 358}, {155, 389}}},
    {1, 2, {{-0.999944, 0.021244}, {0.010272, 1.933920}, {450.5810, -1118.2504}}, {{454, 572}, {458, 576}}},
    {20, 21, {{-1.043215, 0.143729}, {0.135853, 1.032083}, {425.2771, -681.4304}}, {{465, 591}, {489, 617}}},
    {29, 47, {{-0.999944, 0.011219}, {0.010272, 1.021283}, {485.5810, -494.9525}}, {{460, 478}, {493, 527}}},
    {29, 47, {{-0.999944, 0.011219}, {0.010272, 1.021283}, {443.5810, -494.9525}}, {{418, 478}, {451, 528}}},
    {77, 70, {{-0.999944, 0.011098}, {0.010272, 1.010257}, {488.5810, -519.3846}}, {{415, 507}, {496, 580}}},
    {39, 16, {{-0.999944, 0.011330}, {0.010272, 1.031424}, {467.0810, -562.2668}}, {{432, 538}, {474, 557}}},
    {18, 14, {{-0.999944, 0.011439}, {0.010272, 1.041341}, {456.5809, -589.2117}}, {{443, 559}, {464, 576}}},
    {73, 41, {{-0.999944, 0.011167}, {0.010272, 1.016547}, {486.5810, -511.5803}}, {{417, 496}, {494, 540}}},
    {25, 35, {{-1.034291, 0.125988}, {0.119656, 1.018359}, {436.8971, -643.6849}}, {{463, 570}, {494, 610}}},
    {30, 40, {{0.015855, -1.009984}, {-1.007190, -0.014867}, {586.3026, 461.5155}}, {{407, 557}, {450, 591}}},
    {1, 2, {{0.999985, -0.010940}, {0.005285, 1.932390}, {-89.5310, -1106.6720}}, {{85, 572}, {89, 576}}},
    {27, 17, {{1.028381, -0.147682}, {0.139463, 1.016633}, {-142.5267, -598.1093}}, {{54, 595}, {85, 618}}},
    {4, 5, {{0.999985, -0.006838}, {0.005285, 1.207744}, {-68.0310, -649.7950}}, {{64, 537}, {71, 544}}},
    {4, 5, {{0.999985, -0.006838}, {0.005285, 1.207744}, {-108.0310, -649.7950}}, {{104, 537}, {111, 544}}},
    {77, 70, {{0.999985, -0.005715}, {0.005285, 1.009458}, {-51.5310, -513.3362}}, {{47, 507}, {127, 580}}},
    {39, 16, {{0.999985, -0.005835}, {0.005285, 1.030608}, {-73.0310, -554.4918}}, {{69, 537}, {111, 556}}},
    {20, 17, {{0.999985, -0.006000}, {0.005285, 1.059698}, {-83.0310, -583.8524}}, {{79, 550}, {102, 569}}},
    {74, 43, {{0.999985, -0.005669}, {0.005285, 1.001329}, {-53.0310, -492.6300}}, {{49, 491}, {126, 537}}},
    {25, 32, {{1.033915, -0.127762}, {0.122561, 1.006184}, {-124.2971, -570.7509}}, {{47, 572}, {78, 610}}},
    {25, 32, {{1.033915, 0.127762}, {-0.122561, 1.006184}, {-30.6040, -592.9814}}, {{96, 572}, {127, 610}}},
    {2, 2, {{1.666661, 0.004212}, {-0.004074, 1.611979}, {-446.6386, -933.9468}}, {{268, 577}, {272, 581}}},
    {56, 44, {{1.005581, -0.138550}, {0.129767, 1.004347}, {-292.2869, -554.5128}}, {{209, 580}, {272, 634}}},
    {34, 35, {{1.011901, 0.002633}, {-0.002473, 1.007487}, {-208.6377, -531.8419}}, {{206, 526}, {243, 564}}},
    {34, 35, {{1.011901, 0.002633}, {-0.002473, 1.007487}, {-300.9235, -531.8418}}, {{297, 526}, {334, 563}}},
};

/// Parts turned further, some of them faded.
std::vector<Part> TurnedFurther() {
    struct Placed {
        int width, height;
        float degrees;
        Vec2 centre;
        float alpha;
    };
    const Placed placed[] = {
        {44, 96, 5, {200.3f, 400.7f}, 1},    {120, 64, -6, {270.6f, 330.2f}, 1},
        {72, 72, 8, {330.1f, 420.4f}, 0.6f}, {56, 110, 5.5f, {150.8f, 520.5f}, 1},
        {90, 40, -15, {360.4f, 520.9f}, 1},  {40, 84, 12, {230.5f, 600.1f}, 0.6f},
        {64, 100, -24, {310.2f, 640.6f}, 1}, {110, 48, 38, {190.7f, 700.3f}, 1},
    };
    std::vector<Part> parts;
    for (const Placed& each : placed) {
        const Vec2 size{each.width, each.height};
        // The shift by half the size comes first, so that the part turns about its own middle,
        // which then lands on centre.
        const Affine toScreen =
            Affine::Placement(each.centre, each.degrees, {1, 1}) * Affine::Translation(-size / 2.0f);
        // Grown by half a pixel on each side, because a filtered edge still shows that far out.
        // The first part, 44 by 96 turned by 5 degrees, spans about 173.7 to 226.9 across and
        // 350.4 to 451.0 down, which rounds outwards to {173, 350} and {227, 451}.
        const Rect bounds = toScreen.Bounds({Vec2(-0.5f), size + 0.5f});
        parts.push_back({each.width,
                         each.height,
                         toScreen.Inverse(),
                         {{std::floor(bounds.min.x), std::floor(bounds.min.y)},
                          {std::ceil(bounds.max.x), std::ceil(bounds.max.y)}},
                         each.alpha});
    }
    return parts;
}

// Any value but 0 gives the second set. Both benchmarks take their parts from here, so an argument
// means the same work in each.
std::vector<Part> Parts(std::int64_t which) {
    return which == 0 ? std::vector<Part>(std::begin(kHomeScreen), std::end(kHomeScreen)) : TurnedFurther();
}

/// Parts blended over the screen, each a limb of its size.
class Figure {
public:
    explicit Figure(std::vector<Part> parts) : parts_(std::move(parts)) {
        // Reads the member, since the parameter has been moved from.
        for (const Part& part : parts_) {
            pixels_.push_back(Limb(part.width, part.height));
            // Counts whole rectangles, clear margins and overlaps included: the pixels a blend is
            // asked to go over, not those it changes.
            pixelsAsked_ += part.area.Size().x * part.area.Size().y;
        }
        // Opaque stripes, three light pixels and then twelve green ones. The pattern repeats every
        // 15 pixels, which divides the width of 540, so the stripes stand upright.
        for (std::size_t i = 0; i < screen_.size(); ++i)
            screen_[i] = 0xff000000 | (i / 3 % 5 ? 0x4a8c3f : 0xe8dcc0);
    }

    // Blends the parts in their order, later ones on top. The screen is not wiped in between, so
    // each frame goes over the result of the last.
    template <typename Blend>
    void Draw(Blend blend) {
        const PixelRows target{screen_.data(), kWidth, kHeight, kWidth};
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            const Part& part = parts_[i];
            blend(PixelRows{pixels_[i].data(), part.width, part.height, part.width}, target, part.toSource,
                  part.area, part.alpha);
        }
    }

    double PixelsAsked() const { return pixelsAsked_; }
    const std::vector<std::uint32_t>& Screen() const { return screen_; }

private:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    std::vector<Part> parts_;
    std::vector<std::vector<std::uint32_t>> pixels_;
    // Round brackets make 518400 zeroed pixels; braces would make a list of one element.
    std::vector<std::uint32_t> screen_ = std::vector<std::uint32_t>(std::size_t{kWidth} * kHeight);
    double pixelsAsked_ = 0;
};

void FilteredBlend(benchmark::State& state) {
    // Built before the loop, so that drawing the limbs stays out of the timing.
    Figure figure(Parts(state.range(0)));
    for ([[maybe_unused]] auto frame : state) {
        figure.Draw(engine::BlendFiltered);
        benchmark::DoNotOptimize(figure.Screen().data());
    }
    state.counters["px"] = figure.PixelsAsked();
    // The rate of pixels over all iterations, inverted into time per pixel: a frame of 5454 pixels
    // that takes 5.454 microseconds shows as 1 ns.
    state.counters["per_px"] = benchmark::Counter(
        figure.PixelsAsked(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/// The same parts composited by pixman, turned and filtered by it.
void FilteredBlendWithPixman(benchmark::State& state) {
    std::vector<Part> parts = Parts(state.range(0));
    std::vector<std::uint32_t> screen(std::size_t{540} * 960, 0xff4a8c3f);
    // Pixman draws straight into the vector's memory, which must outlive the image. The stride is
    // in bytes, hence the 4.
    pixman_image_t* target = pixman_image_create_bits(PIXMAN_x8r8g8b8, 540, 960, screen.data(), 540 * 4);
    std::vector<std::vector<std::uint32_t>> pixels;
    std::vector<pixman_image_t*> sources;
    // Runs parallel to sources, with null for a part that is not faded.
    std::vector<pixman_image_t*> masks;
    double asked = 0;
    for (const Part& part : parts) {
        // The outer vector may move its elements as it grows, but the inner buffers stay where
        // they are, so the images made from earlier ones remain valid.
        pixels.push_back(Limb(part.width, part.height));
        pixman_image_t* source = pixman_image_create_bits(PIXMAN_a8r8g8b8, part.width, part.height,
                                                          pixels.back().data(), part.width * 4);
        const Affine& m = part.toSource;
        // Pixman's transform also leads from target to source, so toSource needs no inverse.
        // Affine holds columns and pixman takes rows, in 16.16 fixed point: 1.006487 becomes
        // 65961.
        const pixman_transform_t turned{{{pixman_double_to_fixed(m.x.x), pixman_double_to_fixed(m.y.x),
                                          pixman_double_to_fixed(m.origin.x)},
                                         {pixman_double_to_fixed(m.x.y), pixman_double_to_fixed(m.y.y),
                                          pixman_double_to_fixed(m.origin.y)},
                                         {0, 0, pixman_fixed_1}}};
        pixman_image_set_transform(source, &turned);
        // Samples beyond the picture count as clear, as pixman does not repeat a source unless
        // told to, so the spare edge of an area leaves the screen as it was.
        pixman_image_set_filter(source, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        sources.push_back(source);
        // Only the alpha of the mask matters, and it scales the whole source: 0.6 becomes 39321 of
        // 65535.
        const pixman_color_t faded{0, 0, 0, static_cast<std::uint16_t>(std::lround(part.alpha * 65535))};
        masks.push_back(part.alpha < 1 ? pixman_image_create_solid_fill(&faded) : nullptr);
        asked += part.area.Size().x * part.area.Size().y;
    }
    for ([[maybe_unused]] auto frame : state) {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Rect& area = parts[i].area;
            // The cast loses nothing, as areas have whole corners, from the table or from floor
            // and ceil.
            const auto x = static_cast<int>(area.min.x);
            const auto y = static_cast<int>(area.min.y);
            // The source position repeats the screen position because the transform expects screen
            // coordinates; with 0, 0 the part would be sampled as if its area lay in the top left
            // corner. The mask is one colour throughout, so its position does not matter.
            pixman_image_composite32(PIXMAN_OP_OVER, sources[i], masks[i], target, x, y, 0, 0, x, y,
                                     static_cast<int>(area.Size().x), static_cast<int>(area.Size().y));
        }
    }
    state.counters["per_px"] = benchmark::Counter(
        asked, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    for (pixman_image_t* image : sources) pixman_image_unref(image);
    // Solid parts have no mask, and pixman_image_unref does not accept null. The pixels themselves
    // belong to the vectors and are freed with them.
    for (pixman_image_t* image : masks)
        if (image) pixman_image_unref(image);
    pixman_image_unref(target);
}

// 0: the home screen's frame; 1: turned further.
BENCHMARK(FilteredBlend)->Arg(0)->Arg(1);
BENCHMARK(FilteredBlendWithPixman)->Arg(0)->Arg(1);

}  // namespace
}  // namespace pellamora
