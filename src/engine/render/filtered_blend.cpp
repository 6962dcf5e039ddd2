#include "engine/render/filtered_blend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace engine {
namespace {

// The compositor's sixteenths of a sixteenth, and the seven bits of each filter weight that it keeps.
constexpr double kFixedOne = 65536;
constexpr int kWeightBits = 7;

/// Rounded half away from zero, as `lround` does, without its call: a float in sixteenths of a sixteenth and
/// a half fit in a double exactly. Whatever lies that far out is past the screen.
std::int32_t Fixed(double value) {
    const double scaled = std::clamp(value * kFixedOne, -0x1p62, 0x1p62);
    return static_cast<std::int32_t>(static_cast<std::int64_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5));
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

/// Pixels of a row whose points all have their four neighbours inside the source.
struct Run {
    const std::uint32_t* source;
    std::ptrdiff_t pixelsPerRow;
    std::uint32_t* target;
    int count;
    std::int32_t sx, sy, stepX, stepY;
    std::uint32_t mask;
};

void BlendOneAtATime(const Run& run) {
    auto sx = static_cast<std::uint32_t>(run.sx);
    auto sy = static_cast<std::uint32_t>(run.sy);
    for (int i = 0; i < run.count; ++i, sx += run.stepX, sy += run.stepY) {
        const auto x = static_cast<std::int32_t>(sx);
        const auto y = static_cast<std::int32_t>(sy);
        const std::uint32_t* at = run.source + (y >> 16) * run.pixelsPerRow + (x >> 16);
        std::uint64_t above = 0;
        std::uint64_t below = 0;
        std::memcpy(&above, at, sizeof above);
        std::memcpy(&below, at + run.pixelsPerRow, sizeof below);
        if ((above | below) == 0) continue;
        run.target[i] = FilteredOver(above, below, (x >> (16 - kWeightBits)) & 0x7f,
                                     (y >> (16 - kWeightBits)) & 0x7f, run.mask, run.target[i]);
    }
}

#if defined(__x86_64__) || defined(__i386__)
#define FILTERED_BLEND_EIGHT_AT_ONCE

// Eight pixels a step. Each pixel's four neighbours are put in the pairs that one multiply-add of bytes
// weighs down the columns, less 128 so that they fit its signed bytes; the sums are then weighed across the
// columns and the 128 put back. Every sum is exact, so this rounds as a pixel at a time does.

/// The filtered channels of the `I`th and `I + 4`th pixels of eight, less 128, in 32 bits each.
template <int I>
__attribute__((target("avx2"))) inline __m256i FilteredLess128(__m256i neighbours, __m256i down,
                                                               __m256i across) {
    const __m256i order = _mm256_setr_epi8(0, 8, 4, 12, 1, 9, 5, 13, 2, 10, 6, 14, 3, 11, 7, 15, 0, 8, 4, 12,
                                           1, 9, 5, 13, 2, 10, 6, 14, 3, 11, 7, 15);
    const __m256i pairs = _mm256_xor_si256(_mm256_shuffle_epi8(neighbours, order), _mm256_set1_epi8(-128));
    const __m256i columns = _mm256_maddubs_epi16(_mm256_shuffle_epi32(down, I * 0x55), pairs);
    return _mm256_srai_epi32(_mm256_madd_epi16(columns, _mm256_shuffle_epi32(across, I * 0x55)),
                             2 * kWeightBits);
}

/// Each channel times `by` of 255, rounded as the compositor rounds.
__attribute__((target("avx2"))) inline __m256i Times(__m256i channels, __m256i by) {
    const __m256i product = _mm256_add_epi16(_mm256_mullo_epi16(channels, by), _mm256_set1_epi16(0x80));
    return _mm256_mulhi_epu16(product, _mm256_set1_epi16(0x101));
}

/// What shows of `under` through `source`, four pixels' channels in 16 bits each.
__attribute__((target("avx2"))) inline __m256i Through(__m256i source, __m256i under) {
    const __m256i alphas =
        _mm256_shuffle_epi8(source, _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15,
                                                     6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15));
    return Times(under, _mm256_sub_epi16(_mm256_set1_epi16(255), alphas));
}

/// Blends eight pixels of `run` from `out` on, whose points in the source are `xs`, `ys`; or, `kFew`, only
/// the first `count` of them. The first four are in the low halves of the registers.
template <bool kFew>
__attribute__((target("avx2"))) inline void BlendEight(const Run& run, std::uint32_t* out, __m256i xs,
                                                       __m256i ys, int count) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xff000000));
    // An offset in the source is a column and a line in 16 bits each, weighed by one and by the row's length.
    __m256i at = _mm256_madd_epi16(
        _mm256_or_si256(_mm256_srli_epi32(xs, 16), _mm256_and_si256(ys, _mm256_set1_epi32(-65536))),
        _mm256_set1_epi32(1 | static_cast<int>(run.pixelsPerRow) << 16));
    // Past the last of a run, the first one's neighbours are read and nothing is written.
    const __m256i taken =
        _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    if (kFew) at = _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(at, zero), at, taken);
    alignas(32) std::int32_t offsets[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(offsets), at);
    // Read back from memory one at a time, which costs less than taking each out of the register.
    const volatile std::int32_t* const stored = offsets;
    const auto neighbours = [&](int i) {
        const std::uint32_t* from = run.source + stored[i];
        return _mm_castps_si128(
            _mm_loadh_pi(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(from))),
                         reinterpret_cast<const __m64*>(from + run.pixelsPerRow)));
    };
    __m256i near[4];
    for (int i = 0; i < 4; ++i)
        near[i] = _mm256_inserti128_si256(_mm256_castsi128_si256(neighbours(i)), neighbours(i + 4), 1);
    const __m256i any = _mm256_or_si256(_mm256_or_si256(near[0], near[1]), _mm256_or_si256(near[2], near[3]));
    if (_mm256_testz_si256(any, any)) return;
    const __m256i fraction = _mm256_set1_epi32(0x7f);
    const __m256i whole = _mm256_set1_epi32(128);
    const __m256i fx = _mm256_and_si256(_mm256_srli_epi32(xs, 16 - kWeightBits), fraction);
    const __m256i fy = _mm256_and_si256(_mm256_srli_epi32(ys, 16 - kWeightBits), fraction);
    const __m256i across = _mm256_or_si256(_mm256_sub_epi32(whole, fx), _mm256_slli_epi32(fx, 16));
    const __m256i downOnce = _mm256_or_si256(_mm256_sub_epi32(whole, fy), _mm256_slli_epi32(fy, 8));
    const __m256i down = _mm256_or_si256(downOnce, _mm256_slli_epi32(downOnce, 16));
    const __m256i bias = _mm256_set1_epi16(128);
    __m256i first = _mm256_add_epi16(_mm256_packs_epi32(FilteredLess128<0>(near[0], down, across),
                                                        FilteredLess128<1>(near[1], down, across)),
                                     bias);
    __m256i second = _mm256_add_epi16(_mm256_packs_epi32(FilteredLess128<2>(near[2], down, across),
                                                         FilteredLess128<3>(near[3], down, across)),
                                      bias);
    if (run.mask < 255) {
        const __m256i mask = _mm256_set1_epi16(static_cast<short>(run.mask));
        first = Times(first, mask);
        second = Times(second, mask);
    }
    const __m256i was = kFew ? _mm256_maskload_epi32(reinterpret_cast<const int*>(out), taken)
                             : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out));
    const __m256i under = _mm256_or_si256(was, opaque);
    const __m256i shown = _mm256_packus_epi16(Through(first, _mm256_unpacklo_epi8(under, zero)),
                                              Through(second, _mm256_unpackhi_epi8(under, zero)));
    __m256i blended = _mm256_adds_epu8(shown, _mm256_packus_epi16(first, second));
    // Where no neighbour shows, a pixel stays as it was: the blend does that to an opaque one, but would make
    // any other's alpha whole.
    if (!_mm256_testc_si256(was, opaque)) {
        const __m256i low =
            _mm256_or_si256(_mm256_unpacklo_epi32(near[0], near[1]), _mm256_unpackhi_epi32(near[0], near[1]));
        const __m256i high =
            _mm256_or_si256(_mm256_unpacklo_epi32(near[2], near[3]), _mm256_unpackhi_epi32(near[2], near[3]));
        const __m256i clear = _mm256_cmpeq_epi32(
            _mm256_or_si256(_mm256_unpacklo_epi64(low, high), _mm256_unpackhi_epi64(low, high)), zero);
        blended = _mm256_blendv_epi8(blended, was, clear);
    }
    if (kFew) {
        _mm256_maskstore_epi32(reinterpret_cast<int*>(out), taken, blended);
    } else {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), blended);
    }
}

/// Blends the pixels of `run`, eight a step.
__attribute__((target("avx2"))) void BlendEightAtOnce(const Run& given) {
    // A copy, which what is written cannot change, so that nothing of it is read again.
    const Run run = given;
    const __m256i eighths = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i xs = _mm256_add_epi32(_mm256_set1_epi32(run.sx),
                                  _mm256_mullo_epi32(eighths, _mm256_set1_epi32(run.stepX)));
    __m256i ys = _mm256_add_epi32(_mm256_set1_epi32(run.sy),
                                  _mm256_mullo_epi32(eighths, _mm256_set1_epi32(run.stepY)));
    const __m256i xs8 = _mm256_set1_epi32(static_cast<int>(8 * static_cast<std::uint32_t>(run.stepX)));
    const __m256i ys8 = _mm256_set1_epi32(static_cast<int>(8 * static_cast<std::uint32_t>(run.stepY)));
    int done = 0;
    for (; done + 8 <= run.count; done += 8) {
        BlendEight<false>(run, run.target + done, xs, ys, 8);
        xs = _mm256_add_epi32(xs, xs8);
        ys = _mm256_add_epi32(ys, ys8);
    }
    if (done < run.count) BlendEight<true>(run, run.target + done, xs, ys, run.count - done);
}

bool EightAtOnce() {
    static const bool supported = __builtin_cpu_supports("avx2");
    return supported;
}

#endif

/// One coordinate of the source along a row, in sixteenths of a sixteenth a step.
class Along {
public:
    Along(std::int32_t step, std::int64_t steps)
        : step_(step), perStep_(step != 0 ? 1.0 / std::abs(static_cast<double>(step)) : 0), steps_(steps) {}

    /// Narrows [`first`, `last`) to the steps `k` at which `lo <= start + k * step <= hi`, which along a row
    /// are one run.
    [[gnu::always_inline]] void Narrow(std::int64_t start, std::int64_t lo, std::int64_t hi,
                                       std::int64_t& first, std::int64_t& last) const {
        if (step_ == 0) {
            if (start < lo || start > hi) last = first;
            return;
        }
        // From the bound it starts beyond to the one it ends at.
        const bool up = step_ > 0;
        const std::int64_t from = up ? Reaching(start, lo) : Reaching(-start, -hi);
        const std::int64_t to = up ? Reaching(start, hi + 1) : Reaching(-start, 1 - lo);
        first = std::max(first, from);
        last = std::max(first, std::min(last, to));
    }

private:
    /// The first step of [0, steps] at which `start + k * |step|` reaches `bound`. The estimate is the
    /// quotient's floor, or its ceiling when that is a whole number, so at most one step short.
    std::int64_t Reaching(std::int64_t start, std::int64_t bound) const {
        const double estimate = static_cast<double>(bound - start) * perStep_;
        const auto k = static_cast<std::int64_t>(std::clamp(estimate, 0.0, static_cast<double>(steps_)));
        return k + (k < steps_ && start + k * std::abs(step_) < bound);
    }

    std::int64_t step_;
    double perStep_;
    std::int64_t steps_;
};

/// The source with a clear pixel around it, so that every point that it reaches has four neighbours inside.
/// Copying it costs a fraction of what telling its edges apart at each point did.
class Bordered {
public:
    explicit Bordered(const PixelRows& source)
        : width_(source.width + 2),
          height_(source.height + 2),
          pixels_(Pixels(std::size_t{1} * width_ * height_)) {
        std::uint32_t* row = pixels_;
        std::fill_n(row, width_, 0);
        for (int y = 0; y < source.height; ++y) {
            row += width_;
            row[0] = 0;
            std::memcpy(row + 1, source.pixels + std::ptrdiff_t{y} * source.pixelsPerRow,
                        sizeof *row * source.width);
            row[width_ - 1] = 0;
        }
        std::fill_n(row + width_, width_, 0);
    }

    const std::uint32_t* Pixels() const { return pixels_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    /// Kept between calls, unless it would hold more than a large picture.
    std::uint32_t* Pixels(std::size_t count) {
        constexpr std::size_t kKept = std::size_t{256} * 256;
        thread_local std::vector<std::uint32_t> kept;
        std::vector<std::uint32_t>& used = count <= kKept ? kept : once_;
        if (used.size() < count) used.resize(count);
        return used.data();
    }

    int width_;
    int height_;
    std::vector<std::uint32_t> once_;
    std::uint32_t* pixels_;
};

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
    const auto left = static_cast<int>(within.min.x);
    const auto right = static_cast<int>(within.max.x);
    const Bordered bordered(source);
    constexpr std::int64_t kOne = 1 << 16;
    // A point reaches the source up to a pixel before its first column and line, which is the first of the
    // bordered source, and up to its last, which is the one before the bordered source's last.
    const std::int64_t lastColumn = std::int64_t{bordered.Width() - 1} * kOne - 1;
    const std::int64_t lastLine = std::int64_t{bordered.Height() - 1} * kOne - 1;
    const Along across(stepX, right - left);
    const Along down(stepY, right - left);
    auto blend = BlendOneAtATime;
#ifdef FILTERED_BLEND_EIGHT_AT_ONCE
    // Eight at once finds a neighbour from its column and line in 16 bits each.
    if (EightAtOnce() && bordered.Width() < (1 << 15) && bordered.Height() <= (1 << 15))
        blend = BlendEightAtOnce;
#endif
    for (auto y = static_cast<int>(within.min.y); y < static_cast<int>(within.max.y); ++y) {
        // Filtered about the centre of each pixel, and so about half a pixel before the point in the source,
        // which is a pixel into the bordered one.
        const Vec2 start = m * Vec2{static_cast<float>(left) + 0.5f, static_cast<float>(y) + 0.5f};
        const std::int32_t sx =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(Fixed(start.x)) + (1 << 15));
        const std::int32_t sy =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(Fixed(start.y)) + (1 << 15));
        std::int64_t first = 0;
        std::int64_t last = right - left;
        across.Narrow(sx, 0, lastColumn, first, last);
        down.Narrow(sy, 0, lastLine, first, last);
        if (first == last) continue;
        const auto at = static_cast<std::uint32_t>(first);
        blend({bordered.Pixels(), bordered.Width(),
               target.pixels + static_cast<std::ptrdiff_t>(y) * target.pixelsPerRow + left + first,
               static_cast<int>(last - first),
               static_cast<std::int32_t>(static_cast<std::uint32_t>(sx) + at * stepX),
               static_cast<std::int32_t>(static_cast<std::uint32_t>(sy) + at * stepY), stepX, stepY, mask});
    }
}

}  // namespace engine
