#include "engine/render/filtered_blend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// The compositor's sixteenths of a sixteenth, and the seven bits of each filter weight that it keeps.
constexpr double kFixedOne = 65536;
constexpr int kWeightBits = 7;

std::int32_t Fixed(double value) {
    return static_cast<std::int32_t>(std::lround(value * kFixedOne));
}

#ifdef __SSE2__

/// Two neighbours above and two below, each pair left to right in 64 bits, weighted by the fractions of a
/// pixel (of 128) that the point lies past the first, then times `mask` of 255, and over `target`: eight
/// channels at once, rounded as the compositor rounds.
std::uint32_t FilteredOver(std::uint64_t above, std::uint64_t below, int fx, int fy, std::uint32_t mask,
                           std::uint32_t target) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(above)), zero);
    const __m128i bottom = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(below)), zero);
    const __m128i across = _mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(static_cast<short>(128 - fy))),
                                         _mm_mullo_epi16(bottom, _mm_set1_epi16(static_cast<short>(fy))));
    // Each channel of the left pixel beside the same of the right one, weighted and summed in pairs.
    const __m128i pairs = _mm_unpacklo_epi16(across, _mm_srli_si128(across, 8));
    const __m128i sums = _mm_madd_epi16(pairs, _mm_set1_epi32((fx << 16) | (128 - fx)));
    __m128i source = _mm_packs_epi32(_mm_srli_epi32(sums, 2 * kWeightBits), zero);
    const auto times = [](__m128i channels, __m128i factor) {
        const __m128i product = _mm_add_epi16(_mm_mullo_epi16(channels, factor), _mm_set1_epi16(0x80));
        return _mm_mulhi_epu16(product, _mm_set1_epi16(0x101));
    };
    if (mask < 255) source = times(source, _mm_set1_epi16(static_cast<short>(mask)));
    // What shows of the target, 255 less the alpha, in each channel, without leaving the register.
    const __m128i through = _mm_sub_epi16(_mm_set1_epi16(255), _mm_shufflelo_epi16(source, 0xff));
    const __m128i under = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(target | 0xff000000)), zero);
    const __m128i blended =
        _mm_adds_epu8(_mm_packus_epi16(times(under, through), zero), _mm_packus_epi16(source, zero));
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(blended));
}

#else

/// Each channel times `a` of 255, rounded as the compositor rounds.
std::uint32_t Scaled(std::uint32_t pixel, std::uint32_t a) {
    std::uint32_t rb = (pixel & 0xff00ff) * a + 0x800080;
    rb = ((rb + ((rb >> 8) & 0xff00ff)) >> 8) & 0xff00ff;
    std::uint32_t ag = ((pixel >> 8) & 0xff00ff) * a + 0x800080;
    ag = (ag + ((ag >> 8) & 0xff00ff)) & 0xff00ff00;
    return rb | ag;
}

/// The same, a channel at a time.
std::uint32_t FilteredOver(std::uint64_t above, std::uint64_t below, int fx, int fy, std::uint32_t mask,
                           std::uint32_t target) {
    const auto tl = static_cast<std::uint32_t>(above);
    const auto tr = static_cast<std::uint32_t>(above >> 32);
    const auto bl = static_cast<std::uint32_t>(below);
    const auto br = static_cast<std::uint32_t>(below >> 32);
    std::uint32_t source = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const auto channel = [shift](std::uint32_t pixel) { return static_cast<int>(pixel >> shift & 0xff); };
        const int top = channel(tl) * (128 - fx) + channel(tr) * fx;
        const int bottom = channel(bl) * (128 - fx) + channel(br) * fx;
        source |= static_cast<std::uint32_t>((top * (128 - fy) + bottom * fy) >> (2 * kWeightBits)) << shift;
    }
    if (mask < 255) source = Scaled(source, mask);
    const std::uint32_t under = Scaled(target | 0xff000000, 255 - (source >> 24));
    std::uint32_t blended = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t sum = (under >> shift & 0xff) + (source >> shift & 0xff);
        blended |= std::min(sum, 0xffU) << shift;
    }
    return blended;
}

#endif

}  // namespace

void BlendFiltered(const PixelRows& source, const PixelRows& target, const Affine& targetToSource,
                   const Rect& area, float alpha) {
    const Rect within = area.Intersection({{}, {target.width, target.height}});
    if (within.IsEmpty() || source.width <= 0 || source.height <= 0) return;
    // The compositor takes its alpha in sixteen bits and uses the top eight.
    const auto mask = static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 65535.0f)) >> 8;
    const Affine& m = targetToSource;
    const std::int32_t stepX = Fixed(m.x.x);
    const std::int32_t stepY = Fixed(m.x.y);
    const auto width = static_cast<unsigned>(source.width);
    const auto height = static_cast<unsigned>(source.height);
    const auto left = static_cast<int>(within.min.x);
    const auto right = static_cast<int>(within.max.x);
    for (auto y = static_cast<int>(within.min.y); y < static_cast<int>(within.max.y); ++y) {
        // Filtered about the centre of each pixel, and so about half a pixel before the point in the source.
        const Vec2 start = m * Vec2{static_cast<float>(left) + 0.5f, static_cast<float>(y) + 0.5f};
        std::int32_t sx = Fixed(start.x) - (1 << 15);
        std::int32_t sy = Fixed(start.y) - (1 << 15);
        std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pixelsPerRow;
        for (int x = left; x < right; ++x, sx += stepX, sy += stepY) {
            const int column = sx >> 16;
            const int line = sy >> 16;
            // Past the edge by a whole pixel: nothing of the source reaches here.
            if (static_cast<unsigned>(column + 1) > width || static_cast<unsigned>(line + 1) > height)
                continue;
            const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(line) * source.pixelsPerRow + column;
            std::uint64_t above = 0;
            std::uint64_t below = 0;
            if (static_cast<unsigned>(column) < width - 1 && static_cast<unsigned>(line) < height - 1) {
                std::memcpy(&above, source.pixels + at, sizeof above);
                std::memcpy(&below, source.pixels + at + source.pixelsPerRow, sizeof below);
            } else {
                // On the edge, what lies outside the source is empty.
                const auto pixel = [&](int dx, int dy) -> std::uint64_t {
                    const bool inside = static_cast<unsigned>(column + dx) < width &&
                                        static_cast<unsigned>(line + dy) < height;
                    return inside ? source.pixels[at + std::ptrdiff_t{dy} * source.pixelsPerRow + dx] : 0;
                };
                above = pixel(0, 0) | pixel(1, 0) << 32;
                below = pixel(0, 1) | pixel(1, 1) << 32;
            }
            if ((above | below) == 0) continue;
            row[x] = FilteredOver(above, below, (sx >> (16 - kWeightBits)) & 0x7f,
                                  (sy >> (16 - kWeightBits)) & 0x7f, mask, row[x]);
        }
    }
}

}  // namespace engine
