#include "engine/render/painter.h"

#include <array>
#include <bit>
#include <cstring>
#include <unordered_map>
#include <utility>

#include <glm/common.hpp>
#include <pixman.h>

#include "engine/render/filtered_blend.h"
#include "engine/render/raster_cache.h"

namespace engine {

/// One thing to draw, as it was asked for and, once the frame ends, as it is drawn.
struct Painter::Op {
    enum class Kind : std::uint8_t { Copy, Stretch, Fill };

    // As asked. A sprite's look is settled at the end of the frame, when it is known whether it is drawn.
    std::shared_ptr<const Picture> picture;
    RasterCache::Look look;
    Affine toScreen;
    Rect spriteBounds;
    Motion motion = Motion::Snapped;
    /// Moves with the camera's view.
    bool inWorld = false;
    /// Drawn from a raster of the very size asked for.
    bool sharp = true;
    /// How many frames before this one asked for it alike.
    int framesAlike = 0;
    /// What the raster cache gave for it when last settled, and in which of its generations.
    const RasterCache::Raster* raster = nullptr;
    std::uint64_t rasterGeneration = 0;

    // As drawn.
    Kind kind = Kind::Fill;
    /// Whole pixels that it covers with opaque ones, so that nothing beneath it shows there.
    Rect hides;
    cairo_surface_t* source = nullptr;
    /// Tells apart what a source held before and after it was drawn on.
    std::uint64_t version = 0;
    /// Copy: the top left pixel. Stretch: from the source's pixels to the screen.
    Affine place;
    float alpha = 1;
    Color color;
    std::uint32_t firstPoint = 0;
    std::uint32_t pointCount = 0;
    Rect clip;
    int clipState = -1;
    /// Whole pixels within the clip; empty for what misses the screen.
    Rect bounds;

    bool IsSprite() const { return picture != nullptr; }
};

struct Painter::Frame {
    std::vector<Op> ops;
    /// Of the polygons of fills, in screen pixels.
    std::vector<Vec2> points;
    /// Each a stack of polygons that clip, in screen pixels.
    std::vector<std::vector<std::vector<Vec2>>> clipStates;
    /// Keeps the sources of the ops alive, so that no address is used again while the frame is remembered.
    std::vector<Surface> held;

    void Clear() {
        ops.clear();
        points.clear();
        clipStates.clear();
        held.clear();
    }
    std::span<const Vec2> PointsOf(const Op& op) const {
        return {points.data() + op.firstPoint, op.pointCount};
    }
};

namespace {

using Op = Painter::Op;
using Frame = Painter::Frame;
using Motion = Painter::Motion;

constexpr float kInvisible = 1.0f / 255;
// Beyond this a picture is a mistake, and its size would not fit an int.
constexpr float kAbsurdPixels = 1e6f;
/// Frames that the still part must hold before it is flattened.
constexpr int kFramesToFlatten = 10;
/// Fewer still things are not worth a picture of their own.
constexpr std::size_t kLeastToFlatten = 4;
/// More rectangles of change are joined, since each costs a pass over the frame.
constexpr std::size_t kMostDamageRects = 12;
/// How much of the still world is kept beyond the screen, in screens.
constexpr float kBoardScreens = 3;
/// Frames that the still world is kept while the view does not fit it, as it may come back.
constexpr int kFramesToKeepBoard = 120;
/// Runs of still things flattened at once, at most.
constexpr std::size_t kMostRuns = 3;
/// Pictures of fewer pixels are not searched for what they hide, nor do they hide anything worth knowing.
constexpr float kLeastToHide = 128 * 128;

Surface Wrap(const FrameBuffer& buffer) {
    return Surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(buffer.pixels),
                                                       CAIRO_FORMAT_RGB24, buffer.width, buffer.height,
                                                       buffer.pixelsPerRow * 4));
}

bool IsUpright(const Affine& m) {
    return std::abs(m.x.y) + std::abs(m.y.x) < 1e-4f * std::abs(m.x.x);
}

Rect Rounded(const Rect& rect) {
    return {{std::round(rect.min.x), std::round(rect.min.y)},
            {std::round(rect.max.x), std::round(rect.max.y)}};
}

Rect RoundedOut(const Rect& rect) {
    return {{std::floor(rect.min.x), std::floor(rect.min.y)}, {std::ceil(rect.max.x), std::ceil(rect.max.y)}};
}

Rect Union(const Rect& a, const Rect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

bool Covers(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
}

/// The smallest rectangle around the points; none for no points.
Rect BoundsOf(std::span<const Vec2> points) {
    if (points.empty()) return {};
    Rect bounds{points.front(), points.front()};
    for (const Vec2& point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

/// What is left of `rect` outside `cover`, where that is a rectangle: empty if it covers `rect` whole, and
/// `rect` with a side cut off if it spans `rect` one way and overlaps that side.
Rect Uncovered(Rect rect, const Rect& cover) {
    if (Covers(cover, rect)) return {};
    if (!Overlap(rect, cover)) return rect;
    for (int axis = 0; axis < 2; ++axis) {
        const int other = 1 - axis;
        if (cover.min[other] > rect.min[other] || cover.max[other] < rect.max[other]) continue;
        if (cover.min[axis] <= rect.min[axis])
            rect.min[axis] = cover.max[axis];
        else if (cover.max[axis] >= rect.max[axis])
            rect.max[axis] = cover.min[axis];
    }
    return rect;
}

/// The larger of two rectangles of opaque pixels about the centre of `surface`: the row through it grown up
/// and down, and the column through it grown sideways. A panel with rounded corners hides nearly all it
/// covers.
Rect FindOpaqueInside(cairo_surface_t* surface) {
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    if (cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24) return {{}, {width, height}};
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32 ||
        static_cast<float>(width) * static_cast<float>(height) < kLeastToHide)
        return {};
    cairo_surface_flush(surface);
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    const int perRow = cairo_image_surface_get_stride(surface) / 4;
    const auto solid = [&](int x, int y) { return pixels[std::ptrdiff_t{y} * perRow + x] >> 24 == 0xff; };
    const int cx = width / 2;
    const int cy = height / 2;
    if (!solid(cx, cy)) return {};
    // `along(i, j)` is pixel i of line j, lines running across the first axis.
    const auto grow = [](int centre, int along, int across, int centreAcross, auto solidAt) {
        int low = centre;
        int high = centre + 1;
        while (low > 0 && solidAt(low - 1, centreAcross)) --low;
        while (high < along && solidAt(high, centreAcross)) ++high;
        const auto line = [&](int j) {
            for (int i = low; i < high; ++i) {
                if (!solidAt(i, j)) return false;
            }
            return true;
        };
        int first = centreAcross;
        int last = centreAcross + 1;
        while (first > 0 && line(first - 1)) --first;
        while (last < across && line(last)) ++last;
        return std::array{low, high, first, last};
    };
    const auto wide = grow(cx, width, height, cy, solid);
    const auto tall = grow(cy, height, width, cx, [&](int y, int x) { return solid(x, y); });
    const Rect byRow{{wide[0], wide[2]}, {wide[1], wide[3]}};
    const Rect byColumn{{tall[2], tall[0]}, {tall[3], tall[1]}};
    return Area(byRow) >= Area(byColumn) ? byRow : byColumn;
}

/// As FindOpaqueInside, found once and kept with the surface, which is not drawn on again once shown.
Rect OpaqueInside(cairo_surface_t* surface) {
    static const cairo_user_data_key_t key{};
    if (const auto* kept = static_cast<const Rect*>(cairo_surface_get_user_data(surface, &key))) return *kept;
    auto found = std::make_unique<Rect>(FindOpaqueInside(surface));
    const Rect inside = *found;
    const auto release = [](void* data) { delete static_cast<Rect*>(data); };
    if (cairo_surface_set_user_data(surface, &key, found.get(), release) == CAIRO_STATUS_SUCCESS)
        found.release();
    return inside;
}

/// What a settled op hides of what lies beneath it.
Rect Hidden(const Op& op, bool opaque) {
    if (opaque) return op.bounds;
    if (op.kind != Op::Kind::Copy || op.alpha < 1 - kInvisible || op.clipState >= 0 ||
        Area(op.bounds) < kLeastToHide)
        return {};
    const Rect inside = OpaqueInside(op.source);
    if (inside.IsEmpty()) return {};
    const Rect placed{inside.min + op.place.origin, inside.max + op.place.origin};
    const Rect hides = placed.Intersection(op.bounds);
    return hides.IsEmpty() ? Rect{} : hides;
}

/// Rounded up, so that tiles laid side by side leave no seam.
int WholePixels(float length) {
    return static_cast<int>(std::clamp(std::ceil(length - 0.01f), 1.0f, kAbsurdPixels));
}

void Trace(cairo_t* cairo, std::span<const Vec2> polygon, const Affine& toScreen) {
    for (const Vec2& corner : polygon) {
        const Vec2 point = toScreen * corner;
        cairo_line_to(cairo, point.x, point.y);
    }
    cairo_close_path(cairo);
}

std::array<Vec2, 4> Corners(const Rect& rect) {
    return {rect.min, rect.At({1, 0}), rect.max, rect.At({0, 1})};
}

/// Corners as Corners() gives them, on whole pixels.
bool IsWholePixelRect(std::span<const Vec2> p) {
    const auto whole = [](Vec2 v) { return v == glm::round(v); };
    return p.size() == 4 && std::all_of(p.begin(), p.end(), whole) && p[0].y == p[1].y && p[1].x == p[2].x &&
           p[2].y == p[3].y && p[3].x == p[0].x;
}

bool SameClipState(const Frame& frameA, int a, const Frame& frameB, int b) {
    if (a < 0 || b < 0) return a == b;
    return frameA.clipStates[a] == frameB.clipStates[b];
}

/// Whether two ops put the same pixels on the screen.
bool SameOnScreen(const Frame& frameA, const Op& a, const Frame& frameB, const Op& b) {
    const bool same = a.kind == b.kind && a.source == b.source && a.version == b.version &&
                      a.bounds == b.bounds && a.clip == b.clip && a.alpha == b.alpha && a.color == b.color &&
                      a.pointCount == b.pointCount && a.place.x == b.place.x && a.place.y == b.place.y &&
                      a.place.origin == b.place.origin;
    if (!same || !SameClipState(frameA, a.clipState, frameB, b.clipState)) return false;
    const auto pointsA = frameA.PointsOf(a);
    return std::equal(pointsA.begin(), pointsA.end(), frameB.PointsOf(b).begin());
}

std::size_t HashOf(const Op& op) {
    std::size_t hash = std::hash<const void*>()(op.source) ^ (op.version * 0x9e3779b97f4a7c15ULL);
    const auto mix = [&hash](float value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        hash = (hash ^ bits) * 0x100000001b3ULL;
    };
    for (const float value : {op.bounds.min.x, op.bounds.min.y, op.bounds.max.x, op.bounds.max.y, op.alpha,
                              op.color.r, op.color.g, op.color.b, op.place.origin.x, op.place.origin.y})
        mix(value);
    return hash ^ (static_cast<std::size_t>(op.kind) << 3) ^ op.pointCount;
}

/// Whether two rectangles are better drawn as one: they overlap, or little lies between them.
bool JoinWell(const Rect& a, const Rect& b) {
    return Overlap(a, b) || Area(Union(a, b)) <= Area(a) + Area(b) + 32 * 32;
}

/// Adds `rect` to disjoint `rects`, joined with whatever it joins well, and what it grew to joins in turn.
void Absorb(std::vector<Rect>& rects, Rect rect) {
    // Most often one part of a figure within what its other parts made: nothing grows.
    if (std::any_of(rects.begin(), rects.end(), [&](const Rect& each) { return Covers(each, rect); })) return;
    for (std::size_t i = 0; i < rects.size();) {
        if (!JoinWell(rects[i], rect)) {
            ++i;
            continue;
        }
        rect = Union(rect, rects[i]);
        rects[i] = rects.back();
        rects.pop_back();
        i = 0;
    }
    rects.push_back(rect);
}

/// Joins rectangles that overlap, so that nothing is drawn twice, and joins more until few are left.
std::vector<Rect> Joined(const std::vector<Rect>& pieces) {
    // Piece by piece, so that the many parts of one moving figure make one rectangle and figures apart stay
    // apart, however many parts there are.
    std::vector<Rect> rects;
    for (const Rect& piece : pieces) Absorb(rects, piece);
    while (rects.size() > 4 * kMostDamageRects) {
        // Scattered widely: neighbours in rows are joined a pair at a time, which is cheap.
        std::sort(rects.begin(), rects.end(), [](const Rect& a, const Rect& b) {
            return std::tie(a.min.y, a.min.x) < std::tie(b.min.y, b.min.x);
        });
        std::vector<Rect> pairs;
        for (std::size_t i = 0; i < rects.size(); i += 2)
            Absorb(pairs, i + 1 < rects.size() ? Union(rects[i], rects[i + 1]) : rects[i]);
        rects = std::move(pairs);
    }
    while (rects.size() > kMostDamageRects) {
        // The pair that grows least when joined.
        std::size_t bestI = 0;
        std::size_t bestJ = 1;
        float least = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const float growth = Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
                if (growth < least) std::tie(least, bestI, bestJ) = std::tie(growth, i, j);
            }
        }
        const Rect joined = Union(rects[bestI], rects[bestJ]);
        rects[bestJ] = rects.back();
        rects.pop_back();
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestI));
        Absorb(rects, joined);
    }
    return rects;
}

/// Draws ops, keeping the clip of the last one while the next has the same.
class Replayer {
public:
    Replayer(cairo_t* cairo, const Frame& frame) : cairo_(cairo), frame_(frame) {
        cairo_surface_t* target = cairo_get_target(cairo);
        target_.reset(Pixels(target));
    }

    void Draw(const Op& op, const Rect& within) {
        const Rect clip = op.clip.Intersection(within);
        if (clip.IsEmpty()) return;
        // The plainest case goes straight to the compositor, which is what it costs most often.
        pixman_image_t* source =
            op.kind == Op::Kind::Copy && op.alpha > 1 - kInvisible && op.clipState < 0 && target_
                ? KeptPixels(op.source)
                : nullptr;
        if (source) {
            const Rect area = op.bounds.Intersection(clip);
            if (area.IsEmpty()) return;
            const auto x = static_cast<int>(area.min.x);
            const auto y = static_cast<int>(area.min.y);
            pixman_image_composite32(PIXMAN_OP_OVER, source, nullptr, target_.get(),
                                     x - static_cast<int>(op.place.origin.x),
                                     y - static_cast<int>(op.place.origin.y), 0, 0, x, y,
                                     static_cast<int>(area.Size().x), static_cast<int>(area.Size().y));
            return;
        }
        if (!applied_ || clip != clip_ || !SameClipState(frame_, op.clipState, frame_, clipState_))
            Clip(clip, op);
        cairo_t* cairo = cairo_;
        switch (op.kind) {
            case Op::Kind::Copy:
                cairo_set_source_surface(cairo, op.source, op.place.origin.x, op.place.origin.y);
                return Paint(op.alpha);
            case Op::Kind::Stretch: {
                if (BlendTurned(op, clip)) return;
                const Affine m = op.place.Inverse();
                const cairo_matrix_t matrix{m.x.x, m.x.y, m.y.x, m.y.y, m.origin.x, m.origin.y};
                cairo_set_source_surface(cairo, op.source, 0, 0);
                cairo_pattern_set_matrix(cairo_get_source(cairo), &matrix);
                cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
                return Paint(op.alpha);
            }
            case Op::Kind::Fill:
                cairo_set_source_rgba(cairo, op.color.r, op.color.g, op.color.b, op.color.a);
                Trace(cairo, frame_.PointsOf(op), {});
                cairo_fill(cairo);
                return;
        }
    }

private:
    /// A turned picture, which the compositor filters slowly, is filtered here; false when it is not one. A
    /// quarter turn is left to the compositor, which leaves out the half pixel past an edge that lies along
    /// the pixels.
    bool BlendTurned(const Op& op, const Rect& clip) const {
        const bool quarterTurn =
            std::abs(op.place.x.x) + std::abs(op.place.y.y) < 1e-4f * std::abs(op.place.x.y);
        if (IsUpright(op.place) || quarterTurn || op.clipState >= 0 || !target_ ||
            cairo_image_surface_get_format(op.source) != CAIRO_FORMAT_ARGB32)
            return false;
        cairo_surface_t* target = cairo_get_target(cairo_);
        const auto rows = [](cairo_surface_t* surface) {
            return PixelRows{reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
                             cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
                             cairo_image_surface_get_stride(surface) / 4};
        };
        BlendFiltered(rows(op.source), rows(target), op.place.Inverse(), op.bounds.Intersection(clip),
                      op.alpha);
        return true;
    }

    void Paint(float alpha) const {
        alpha > 1 - kInvisible ? cairo_paint(cairo_) : cairo_paint_with_alpha(cairo_, alpha);
    }

    void Clip(const Rect& clip, const Op& op) {
        applied_ = true;
        clip_ = clip;
        clipState_ = op.clipState;
        cairo_reset_clip(cairo_);
        Trace(cairo_, Corners(clip), {});
        cairo_clip(cairo_);
        if (op.clipState < 0) return;
        for (const auto& polygon : frame_.clipStates[op.clipState]) {
            Trace(cairo_, polygon, {});
            cairo_clip(cairo_);
        }
    }

    /// The same pixels as a cairo image surface, seen by the compositor beneath it.
    static pixman_image_t* Pixels(cairo_surface_t* surface) {
        const cairo_format_t format = cairo_image_surface_get_format(surface);
        if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return nullptr;
        return pixman_image_create_bits(
            format == CAIRO_FORMAT_ARGB32 ? PIXMAN_a8r8g8b8 : PIXMAN_x8r8g8b8,
            cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
            reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
            cairo_image_surface_get_stride(surface));
    }

    /// As Pixels, made once and kept with the surface for as long as it lives, since a frame copies many.
    static pixman_image_t* KeptPixels(cairo_surface_t* surface) {
        static const cairo_user_data_key_t key{};
        if (auto* kept = static_cast<pixman_image_t*>(cairo_surface_get_user_data(surface, &key)))
            return kept;
        pixman_image_t* image = Pixels(surface);
        if (!image) return nullptr;
        const auto release = [](void* data) { pixman_image_unref(static_cast<pixman_image_t*>(data)); };
        if (cairo_surface_set_user_data(surface, &key, image, release) != CAIRO_STATUS_SUCCESS) {
            pixman_image_unref(image);
            return nullptr;
        }
        return image;
    }

    cairo_t* cairo_;
    const Frame& frame_;
    std::unique_ptr<pixman_image_t, Releaser<pixman_image_unref>> target_;
    bool applied_ = false;
    Rect clip_;
    int clipState_ = -1;
};

/// How the rasters kept for one source have served, since the counts were last halved.
struct SourceUses {
    /// Rasters made for a source before it must show that they are drawn again.
    static constexpr int kMadeOnTrial = 4;
    /// For a smaller source, drawing it filtered costs more in setting up than in pixels, so a copy is
    /// always worth it.
    static constexpr float kLeastOnTrial = 64 * 64;

    int made = 0;
    /// Draws of its kept rasters in frames after the one each was made in.
    int drawnAgain = 0;
    /// Rasters kept for it now.
    int kept = 0;
    /// Making and then copying a raster costs more than filtering as it is drawn, but each copy drawn again
    /// costs much less.
    bool Worth(float sourcePixels) const {
        return sourcePixels < kLeastOnTrial || made < kMadeOnTrial || drawnAgain >= made;
    }
};

/// A raster filtered once onto pixels of its own, which lie as the screen's do, so that drawing it is a copy.
struct KeptRaster {
    Surface pixels;
    /// Keeps the raster, and so its address, while this is made from it.
    Surface raster;
    /// Whole pixels from the whole pixel that the raster's top left lies in to this one's top left.
    Vec2 corner;
    Vec2 size;
    std::int64_t madeInFrame = 0;
    std::int64_t usedInFrame = 0;
    /// Of its source, held here so that a draw counts without a search.
    SourceUses* uses = nullptr;
    std::size_t Bytes() const { return static_cast<std::size_t>(size.x * size.y) * 4; }
};

/// Where a kept raster is copied on the screen.
struct PlacedRaster {
    cairo_surface_t* pixels;
    Vec2 topLeft;
    Vec2 size;
};

/// Filters `raster`, placed on the kept pixels by `rasterToKept`, onto `size` new ones.
KeptRaster Filtered(cairo_surface_t* raster, const Affine& rasterToKept, Vec2 corner, Vec2 size) {
    KeptRaster kept{Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(size.x),
                                                       static_cast<int>(size.y))),
                    Surface(cairo_surface_reference(raster)), corner, size};
    const Affine m = rasterToKept.Inverse();
    const cairo_matrix_t matrix{m.x.x, m.x.y, m.y.x, m.y.y, m.origin.x, m.origin.y};
    const Cairo cairo(cairo_create(kept.pixels.get()));
    // The same pixels as blending over the clear ones, without reading them.
    cairo_set_operator(cairo.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cairo.get(), raster, 0, 0);
    cairo_pattern_set_matrix(cairo_get_source(cairo.get()), &matrix);
    cairo_pattern_set_filter(cairo_get_source(cairo.get()), CAIRO_FILTER_BILINEAR);
    cairo_paint(cairo.get());
    cairo_surface_flush(kept.pixels.get());
    return kept;
}

/// Kept rasters under keys of one kind. Only what is seen alike in two frames is kept, so that what changes
/// on and on costs no more than before; the least recently used go when the budget is passed. A raster
/// made and drawn once costs more than filtering it as it is drawn, so a source whose kept rasters are
/// seldom drawn again, such as a picture that pulses, has no more made for it until they are.
template <class Key, class KeyHash>
class KeptRasters {
public:
    /// What is kept under `key`, placed for a raster of `size` whose top left lies in the whole pixel
    /// `whole`; `make` makes it when it was seen in an earlier frame and `mayMake`.
    template <class Make>
    std::optional<PlacedRaster> Find(const Key& key, Vec2 size, Vec2 whole, bool mayMake, Make&& make) {
        auto found = kept_.find(key);
        if (found == kept_.end()) {
            auto [seen, isNew] = seen_.try_emplace(key, frame_);
            const bool seenBefore = !isNew && seen->second < frame_;
            seen->second = frame_;
            if (!mayMake || !seenBefore) return std::nullopt;
            SourceUses& uses = uses_[key.raster];
            if (!uses.Worth(size.x * size.y)) return std::nullopt;
            ++uses.made;
            ++uses.kept;
            KeptRaster made = make();
            made.madeInFrame = frame_;
            made.uses = &uses;
            bytes_ += made.Bytes();
            found = kept_.emplace(key, std::move(made)).first;
        } else if (found->second.madeInFrame < frame_) {
            ++found->second.uses->drawnAgain;
        }
        KeptRaster& kept = found->second;
        kept.usedInFrame = frame_;
        return PlacedRaster{kept.pixels.get(), whole - kept.corner, kept.size};
    }

    void BeginFrame(std::size_t budget) {
        ++frame_;
        if (frame_ % kFramesBetweenSweeps != 0) return;
        std::erase_if(seen_,
                      [this](const auto& each) { return each.second < frame_ - kFramesBetweenSweeps; });
        // What was counted long ago counts for less.
        for (auto each = uses_.begin(); each != uses_.end();) {
            SourceUses& uses = each->second;
            uses.made /= 2;
            uses.drawnAgain /= 2;
            const bool spent = uses.made == 0 && uses.drawnAgain == 0 && uses.kept == 0;
            each = spent ? uses_.erase(each) : std::next(each);
        }
        if (bytes_ <= budget) return;
        // The least recently used go, down to three quarters of the budget; those of the last frame stay.
        std::vector<std::pair<std::int64_t, std::size_t>> uses;
        uses.reserve(kept_.size());
        for (const auto& [key, kept] : kept_) uses.emplace_back(kept.usedInFrame, kept.Bytes());
        std::sort(uses.rbegin(), uses.rend());
        std::size_t bytes = 0;
        std::int64_t oldestKept = frame_ - 1;
        for (const auto& [used, size] : uses) {
            bytes += size;
            if (bytes > budget * 3 / 4) break;
            oldestKept = std::min(oldestKept, used);
        }
        std::erase_if(kept_, [&](const auto& each) {
            const bool old = each.second.usedInFrame < oldestKept;
            if (old) {
                bytes_ -= each.second.Bytes();
                --each.second.uses->kept;
            }
            return old;
        });
    }

    std::size_t Bytes() const { return bytes_; }

private:
    static constexpr std::int64_t kFramesBetweenSweeps = 60;

    std::unordered_map<Key, KeptRaster, KeyHash> kept_;
    std::unordered_map<Key, std::int64_t, KeyHash> seen_;
    /// Its elements stay where they are while kept rasters point to them.
    std::unordered_map<const cairo_surface_t*, SourceUses> uses_;
    std::int64_t frame_ = 0;
    std::size_t bytes_ = 0;
};

/// Turned pictures kept at their angle, so that drawing one is a plain blend rather than a filtered turn,
/// which costs some twenty times as much a pixel. The angle is rounded so that no corner moves by more than
/// an eighth of a pixel, and the place to an eighth of a pixel.
class TurnedRasters {
public:
    /// For a raster drawn by `rasterToScreen`; null when it is to be turned as it is drawn. `mayMake` is
    /// false for a screenshot, which takes only what is kept.
    std::optional<PlacedRaster> Find(cairo_surface_t* raster, Vec2 size, const Affine& rasterToScreen,
                                     bool mayMake) {
        if (size.x * size.y > kLargest) return std::nullopt;
        const float radius = Length(size * Vec2{Length(rasterToScreen.x), Length(rasterToScreen.y)}) / 2;
        const float step = 1 / (8 * std::max(radius, 1.0f));
        const float angle = std::atan2(rasterToScreen.x.y, rasterToScreen.x.x);
        const bool flipped =
            rasterToScreen.x.x * rasterToScreen.y.y - rasterToScreen.x.y * rasterToScreen.y.x < 0;
        const Vec2 scale{std::round(Length(rasterToScreen.x) * 1024),
                         std::round(Length(rasterToScreen.y) * 1024)};
        const Vec2 phase =
            glm::round((rasterToScreen.origin - glm::floor(rasterToScreen.origin)) * float{kPhases});
        const Key key{raster,
                      static_cast<int>(std::lround(angle / step)),
                      static_cast<int>(scale.x),
                      static_cast<int>(scale.y),
                      static_cast<int>(phase.x),
                      static_cast<int>(phase.y),
                      flipped};
        // A few a frame, so that a board full of arrows does not make them all in one.
        return kept_.Find(key, size, glm::floor(rasterToScreen.origin),
                          mayMake && madeThisFrame_ < kMostMadeInAFrame, [&] {
                              ++madeThisFrame_;
                              return Make(raster, size, key, step, scale / 1024.0f, phase / float{kPhases});
                          });
    }

    void BeginFrame() {
        madeThisFrame_ = 0;
        kept_.BeginFrame(kBudgetBytes);
    }

    std::size_t Bytes() const { return kept_.Bytes(); }

private:
    static constexpr int kPhases = 8;
    static constexpr float kLargest = 256 * 256;
    static constexpr std::size_t kBudgetBytes = 8 << 20;
    static constexpr int kMostMadeInAFrame = 8;

    struct Key {
        cairo_surface_t* raster;
        int angle, scaleX, scaleY, phaseX, phaseY;
        bool flipped;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            std::size_t hash = std::hash<const void*>()(key.raster);
            for (const int part :
                 {key.angle, key.scaleX, key.scaleY, key.phaseX, key.phaseY, int{key.flipped}})
                hash = (hash ^ static_cast<std::size_t>(part)) * 0x100000001b3ULL;
            return hash;
        }
    };

    static KeptRaster Make(cairo_surface_t* raster, Vec2 size, const Key& key, float step, Vec2 scale,
                           Vec2 phase) {
        const float angle = static_cast<float>(key.angle) * step;
        const Vec2 across{std::cos(angle), std::sin(angle)};
        Vec2 down = Vec2{-across.y, across.x} * scale.y;
        if (key.flipped) down = -down;
        const Affine turned{across * scale.x, down, {}};
        const Rect bounds = turned.Bounds({{}, size});
        // A pixel to spare on each side for what the filter spreads.
        const Vec2 corner = Vec2(1) - glm::floor(bounds.min);
        const Vec2 shown = glm::ceil(bounds.max) + corner + Vec2(1);
        return Filtered(raster, Affine::Translation(corner + phase) * turned, corner, shown);
    }

    KeptRasters<Key, KeyHash> kept_;
    int madeThisFrame_ = 0;
};

/// Upright pictures that lie between pixels, kept filtered at the fraction of a pixel that they lie at, so
/// that drawing one is a plain blend rather than a filtered one, which costs several times as much a pixel.
/// The fraction is told apart by eighths of a pixel, and the scale so that no edge moves by more than an
/// eighth; what is kept is filtered exactly as it was first seen, so that what holds still is drawn as
/// before, and what glides lies at most an eighth of a pixel from where it is asked for.
class GlidingRasters {
public:
    /// For a raster drawn by `rasterToScreen`, upright; null when it is to be filtered as it is drawn.
    /// `mayMake` is false for a screenshot, which takes only what is kept.
    std::optional<PlacedRaster> Find(cairo_surface_t* raster, Vec2 size, const Affine& rasterToScreen,
                                     bool mayMake) {
        if (size.x * size.y > largestPixels_) return std::nullopt;
        const Vec2 whole = glm::floor(rasterToScreen.origin);
        const Vec2 phase = glm::floor((rasterToScreen.origin - whole) * float{kPhases});
        const Key key{raster, std::lround(rasterToScreen.x.x * size.x * kPhases),
                      std::lround(rasterToScreen.y.y * size.y * kPhases), static_cast<int>(phase.x),
                      static_cast<int>(phase.y)};
        return kept_.Find(key, size, whole, mayMake && pixelsMadeThisFrame_ < largestPixels_, [&] {
            KeptRaster made = Make(raster, size, rasterToScreen);
            pixelsMadeThisFrame_ += made.size.x * made.size.y;
            return made;
        });
    }

    void BeginFrame(std::size_t screenBytes) {
        pixelsMadeThisFrame_ = 0;
        // A quarter of the screen's pixels, at four bytes each.
        largestPixels_ = static_cast<float>(screenBytes) / 16;
        kept_.BeginFrame(kBudgetInScreens * screenBytes);
    }

    std::size_t Bytes() const { return kept_.Bytes(); }

private:
    static constexpr int kPhases = 8;
    static constexpr std::size_t kBudgetInScreens = 4;

    struct Key {
        cairo_surface_t* raster;
        long scaleX, scaleY;
        int phaseX, phaseY;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            std::size_t hash = std::hash<const void*>()(key.raster);
            for (const long part : {key.scaleX, key.scaleY, long{key.phaseX}, long{key.phaseY}})
                hash = (hash ^ static_cast<std::size_t>(part)) * 0x100000001b3ULL;
            return hash;
        }
    };

    /// Filtered as a frame would filter it, on pixels of its own that lie as the screen's do.
    static KeptRaster Make(cairo_surface_t* raster, Vec2 size, const Affine& rasterToScreen) {
        Affine within = rasterToScreen;
        within.origin -= glm::floor(rasterToScreen.origin);
        // The filter reaches half a raster pixel past the edge.
        const Rect bounds = within.Bounds({Vec2(-0.5f), size + 0.5f});
        const Vec2 corner = -glm::floor(bounds.min);
        const Vec2 shown = glm::ceil(bounds.max) + corner;
        return Filtered(raster, Affine::Translation(corner) * within, corner, shown);
    }

    KeptRasters<Key, KeyHash> kept_;
    float pixelsMadeThisFrame_ = 0;
    float largestPixels_ = 0;
};

/// What lies behind everything that changes, as one opaque picture of the screen.
struct StillLayer {
    Surface pixels;
    Vec2 size;
    Color background;
    /// The ops after the clear that it holds, as they were asked for and in their order, with their bounds.
    Frame held;
    int age = 0;

    std::size_t Bytes() const { return static_cast<std::size_t>(size.x * size.y) * 4; }
};

/// The still part of the world, beyond the screen as well, as one picture, at the view it was made in. It
/// serves any view moved from that one by whole pixels, where it hides all beneath it.
struct BoardLayer {
    Surface pixels;
    /// In screen pixels of the view it was made in.
    Rect extent;
    /// The ops that it holds, as asked and as drawn in that view, unclipped by the screen.
    Frame held;
    /// The same, drawn on its own pixels.
    Frame local;
    /// It is drawn a band of rows a frame, from the screen's top row down and then the rows above, and
    /// serves only once it is whole.
    float firstRow = 0;
    float rowsDrawn = 0;
    /// For each row, whether it has a pixel that is not opaque across the screen's columns as they were;
    /// then, once it is whole, for each row and one past them, how many rows above it have one.
    std::vector<int> unopaque;
    int framesUnused = 0;
    /// How far the view had moved from its own in the last frame, if it fitted.
    std::optional<Vec2> lastShift;

    bool IsWhole() const { return rowsDrawn >= extent.Size().y; }
    /// Whether it hides all beneath it on the screen, moved by `shift`; once whole.
    bool Hides(const Rect& screen, Vec2 shift) const {
        const Rect seen{screen.min - shift - extent.min, screen.max - shift - extent.min};
        if (shift.x != 0 || seen.min.x < 0 || seen.max.x > extent.Size().x || seen.min.y < 0 ||
            seen.max.y > extent.Size().y)
            return false;
        return unopaque[static_cast<std::size_t>(seen.max.y)] ==
               unopaque[static_cast<std::size_t>(seen.min.y)];
    }
    /// Whether the rows of the screen drawn so far are opaque, as they must be for it to serve there; until
    /// whole.
    bool MayHide(const Rect& screen) const {
        const auto first = static_cast<std::ptrdiff_t>(firstRow);
        const auto last = static_cast<std::ptrdiff_t>(
            std::min({firstRow + rowsDrawn, firstRow + screen.Size().y, extent.Size().y}));
        return std::none_of(unopaque.begin() + first, unopaque.begin() + std::max(first, last),
                            [](int row) { return row != 0; });
    }

    std::size_t Bytes() const { return static_cast<std::size_t>(extent.Size().x * extent.Size().y) * 4; }
};

/// Where a sprite copied at whole pixels lands.
Vec2 SnappedCorner(const Op& op) {
    return Rounded(op.toScreen.Bounds(op.spriteBounds)).min;
}

/// Whether a sprite is copied at whole pixels from a raster of its look.
bool IsSnappedCopy(const Op& op) {
    return op.IsSprite() && op.motion == Motion::Snapped && IsUpright(op.toScreen) && op.toScreen.y.y > 0;
}

/// Whether `now` is `held` asked in a view moved by whole pixels, `shift`, give or take what float sums
/// lose. The first match sets the shift.
bool SameMoved(const Op& now, const Op& held, std::optional<Vec2>& shift) {
    const bool same = now.inWorld && now.picture == held.picture && now.look == held.look &&
                      now.toScreen.x == held.toScreen.x && now.toScreen.y == held.toScreen.y &&
                      now.spriteBounds == held.spriteBounds && now.motion == held.motion &&
                      now.alpha == held.alpha && now.clip == held.clip && now.clipState < 0;
    if (!same) return false;
    const Vec2 exact = now.toScreen.origin - held.toScreen.origin;
    const Vec2 moved = glm::round(exact);
    if (std::abs(exact.x - moved.x) > 1e-2f || std::abs(exact.y - moved.y) > 1e-2f) return false;
    if (!shift) shift = moved;
    return *shift == moved;
}

/// Ops that stand alike one after another over something that changes, such as the dimming and a popup over
/// a moving screen, flattened into one premultiplied picture of the screen, so that a frame blends that once
/// where it blended each in turn.
struct FlatRun {
    /// Ours, since the drawing library takes a surface that it made as clear, whatever the compositor drew on
    /// it, and paints on such a one as on nothing.
    std::vector<std::uint32_t> memory;
    Surface pixels;
    Vec2 size;
    /// Its ops as they were asked for, with their bounds, as the still layer holds them.
    Frame held;
    Rect bounds;
    Rect hides;

    std::size_t Bytes() const { return static_cast<std::size_t>(size.x * size.y) * 4; }
};

/// Whether two ops were asked for alike.
bool SameAsked(const Frame& frameA, const Op& a, const Frame& frameB, const Op& b) {
    const bool same = a.picture == b.picture && a.look == b.look && a.toScreen.x == b.toScreen.x &&
                      a.toScreen.y == b.toScreen.y && a.toScreen.origin == b.toScreen.origin &&
                      a.spriteBounds == b.spriteBounds && a.motion == b.motion && a.alpha == b.alpha &&
                      a.color == b.color && a.clip == b.clip && a.pointCount == b.pointCount;
    if (!same || !SameClipState(frameA, a.clipState, frameB, b.clipState)) return false;
    const auto pointsA = frameA.PointsOf(a);
    return std::equal(pointsA.begin(), pointsA.end(), frameB.PointsOf(b).begin());
}

std::size_t HashAsked(const Op& op) {
    std::size_t hash = std::hash<const void*>()(op.picture.get()) ^ op.pointCount;
    for (const float value : {op.toScreen.origin.x, op.toScreen.origin.y, op.alpha, op.color.r, op.color.g}) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        hash = (hash ^ bits) * 0x100000001b3ULL;
    }
    return hash;
}

/// For each op of `now` that counts, the index of the same op of `before`, or -1. Ops are matched in order,
/// so that two that swapped places do not both match.
template <class Same, class Hash, class Counts>
std::vector<int> MatchInOrder(const Frame& now, const Frame& before, Same same, Hash hash, Counts counts) {
    // The ops of `before` by hash, in a table made in one pass: each hash's first op, and from each op the
    // next of the same hash.
    struct Slot {
        std::size_t hash = 0;
        int first = -1;
        int last = -1;
        bool used = false;
    };
    const int bits = std::bit_width(2 * before.ops.size());
    const std::size_t mask = (std::size_t{1} << bits) - 1;
    std::vector<Slot> slots;
    const auto slotOf = [&](std::size_t wanted) -> Slot& {
        std::size_t at = bits == 0 ? 0 : (wanted * 0x9e3779b97f4a7c15ULL) >> (64 - bits);
        while (slots[at].used && slots[at].hash != wanted) at = (at + 1) & mask;
        return slots[at];
    };
    std::vector<int> later;
    const auto makeTable = [&] {
        slots.resize(mask + 1);
        later.resize(before.ops.size(), -1);
        for (std::size_t i = 0; i < before.ops.size(); ++i) {
            if (!counts(before.ops[i])) continue;
            const std::size_t wanted = hash(before.ops[i]);
            Slot& slot = slotOf(wanted);
            if (slot.used) {
                later[slot.last] = static_cast<int>(i);
            } else {
                slot = {wanted, static_cast<int>(i), -1, true};
            }
            slot.last = static_cast<int>(i);
        }
    };

    std::vector<int> matches(now.ops.size(), -1);
    int next = 0;
    for (std::size_t i = 0; i < now.ops.size(); ++i) {
        const Op& op = now.ops[i];
        if (!counts(op)) continue;
        // Most often the op after the last match, which is the first that could match: no table is needed.
        const auto upNext = static_cast<std::size_t>(next);
        if (upNext < before.ops.size() && counts(before.ops[upNext]) &&
            same(now, op, before, before.ops[upNext])) {
            matches[i] = next++;
            continue;
        }
        if (slots.empty()) makeTable();
        Slot& slot = slotOf(hash(op));
        if (!slot.used) continue;
        // What lies before the last match can match no more, since matches keep their order.
        while (slot.first >= 0 && slot.first < next) slot.first = later[slot.first];
        for (int at = slot.first; at >= 0; at = later[at]) {
            if (!same(now, op, before, before.ops[at])) continue;
            matches[i] = at;
            next = at + 1;
            break;
        }
    }
    return matches;
}

}  // namespace

Screenshot::Screenshot(Vec2 size)
    : width(static_cast<int>(size.x)),
      height(static_cast<int>(size.y)),
      pixels(std::size_t{1} * width * height) {}

bool Screenshot::SavePng(const std::string& path) {
    return cairo_surface_write_to_png(Wrap(Buffer()).get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

struct Painter::State {
    RasterCache rasters;
    TurnedRasters turned;
    GlidingRasters gliding;
    FrameBuffer target{};
    FrameBuffer lastTarget{};
    bool alwaysSharp = false;
    Rect screen;
    Rect clip;
    std::vector<std::vector<Vec2>> clipStack;
    int clipState = -1;

    /// As asked in this frame and the last; what this frame draws; and what it and the last show, op by op,
    /// whether drawn or held in the still layer, which is what tells where the screen changed.
    Frame asked;
    Frame lastAsked;
    Frame drawn;
    Frame whole;
    Frame lastWhole;
    int framesUnlayered = 0;

    std::optional<StillLayer> still;
    std::optional<BoardLayer> board;
    /// Whether the world is to be kept once more, since the screen's still part was made again.
    bool boardDue = false;
    /// Where a frame drawn over the kept world is drawn again whole, since the two differ there.
    std::vector<Rect> patches;
    /// Whether this frame's view moved by whole pixels, the kept world with it.
    bool viewMoved = false;
    bool inWorld = false;
    std::vector<FlatRun> runs;
    /// For each op asked for in this frame, the run that starts with it, or -1; kInRun for the rest of a run.
    std::vector<int> runAt;
    int framesUnrun = 0;

    void Settle(Frame& frame, Op& op, bool exact);
    void Add(Frame& frame, const Frame& from, const Op& op);
    void CountAlike();
    std::vector<bool> InStillLayer();
    void Flatten(const FrameBuffer& shown);
    bool PatchStillOrder(const std::vector<bool>& flattened);
    void DrawOps(const std::vector<bool>& flattened, bool layered, std::optional<Vec2> boardShift = {});
    std::vector<bool> InBoardLayer(std::optional<Vec2>& shift) const;
    void PatchOrder(const std::vector<bool>& flattened, Vec2 shift);
    void MakeBoard();
    void GrowBoard();
    void FindRuns(const std::vector<bool>& flattened);
    void MakeRuns();
    std::vector<Rect> Damage() const;

    static constexpr int kInRun = -2;
};

/// Chooses a raster for a sprite, and how to draw it.
void Painter::State::Settle(Frame& frame, Op& op, bool exact) {
    const Affine& toScreen = op.toScreen;
    if (!op.IsSprite()) {
        op.kind = Op::Kind::Fill;
        op.bounds = RoundedOut(BoundsOf(frame.PointsOf(op))).Intersection(op.clip);
        op.hides = Hidden(op, IsWholePixelRect(frame.PointsOf(op)) && op.color.a >= 1 && op.clipState < 0);
        return;
    }
    const Rect covered = toScreen.Bounds(op.spriteBounds);
    if (covered.Intersection(op.clip).IsEmpty()) {
        op.bounds = {};
        if (!exact && !rasters.PreparedAgain(op.raster, op.rasterGeneration)) {
            op.raster = rasters.Prepare(op.picture, op.look);
            op.rasterGeneration = rasters.Generation();
        }
        return;
    }
    const RasterCache::Raster* again = rasters.Again(op.raster, op.rasterGeneration, op.look);
    const RasterCache::Raster& raster = again   ? *again
                                        : exact ? rasters.GetExact(op.picture, op.look)
                                                : rasters.Get(op.picture, op.look);
    op.raster = &raster;
    op.rasterGeneration = rasters.Generation();
    // Not held here: `whole` holds every source drawn, and what is drawn lasts only until End.
    op.source = raster.pixels.get();
    op.sharp = raster.look == op.look;
    const bool upright = IsUpright(toScreen);
    const Vec2 size = raster.Size();
    if (op.motion == Motion::Snapped && upright && toScreen.y.y > 0 && raster.look == op.look) {
        op.kind = Op::Kind::Copy;
        op.place = Affine::Translation(Rounded(covered).min + raster.offset);
        op.bounds = Rect{op.place.origin, op.place.origin + size}.Intersection(op.clip);
        op.hides = Hidden(op, op.alpha > 1 - kInvisible && op.clipState < 0 &&
                                  cairo_image_surface_get_format(op.source) == CAIRO_FORMAT_RGB24);
        return;
    }
    const Vec2 pixel = op.spriteBounds.Size() / Vec2{raster.look.width, raster.look.height};
    const Affine rasterToSprite = op.look.mirrored
                                      ? Affine::Placement(op.spriteBounds.At({1, 0}), 0, {-pixel.x, pixel.y})
                                      : Affine::Placement(op.spriteBounds.min, 0, pixel);
    op.place = toScreen * rasterToSprite * Affine::Translation(raster.offset);
    const auto copyKept = [&](const auto& kept) {
        op.kind = Op::Kind::Copy;
        op.source = kept.pixels;
        op.place = Affine::Translation(kept.topLeft);
        op.bounds = Rect{kept.topLeft, kept.topLeft + kept.size}.Intersection(op.clip);
        op.hides = Hidden(op, false);
    };
    if (upright) {
        if (const auto kept = gliding.Find(op.source, size, op.place, !exact)) return copyKept(*kept);
    }
    // What glides between pixels, such as the parts of a moving rig, turns by a new angle in every frame.
    if (!upright && op.sharp && op.motion == Motion::Snapped) {
        if (const auto kept = turned.Find(op.source, size, op.place, !exact)) return copyKept(*kept);
    }
    op.kind = Op::Kind::Stretch;
    // A pixel more on each side for what the filter spreads.
    Rect bounds = RoundedOut(op.place.Bounds({{}, size}));
    bounds = {bounds.min - 1.0f, bounds.max + 1.0f};
    op.bounds = bounds.Intersection(op.clip);
}

/// Copies `op` of `from` into `frame`, with its points and clip.
void Painter::State::Add(Frame& frame, const Frame& from, const Op& op) {
    Op& added = frame.ops.emplace_back(op);
    if (op.source) frame.held.emplace_back(cairo_surface_reference(op.source));
    added.firstPoint = static_cast<std::uint32_t>(frame.points.size());
    const auto points = from.PointsOf(op);
    frame.points.insert(frame.points.end(), points.begin(), points.end());
    if (op.clipState >= 0) {
        added.clipState = static_cast<int>(frame.clipStates.size());
        frame.clipStates.push_back(from.clipStates[op.clipState]);
    }
}

void Painter::State::CountAlike() {
    const auto matches = MatchInOrder(asked, lastAsked, SameAsked, HashAsked, [](const Op&) { return true; });
    for (std::size_t i = 0; i < asked.ops.size(); ++i) {
        Op& op = asked.ops[i];
        if (matches[i] < 0) {
            // A moving part of a figure most often stands where it stood in the list, and its raster does
            // for it again if its look is the same.
            if (i < lastAsked.ops.size() && lastAsked.ops[i].picture == op.picture) {
                op.raster = lastAsked.ops[i].raster;
                op.rasterGeneration = lastAsked.ops[i].rasterGeneration;
            }
            continue;
        }
        const Op& before = lastAsked.ops[matches[i]];
        op.framesAlike = before.framesAlike + 1;
        op.raster = before.raster;
        op.rasterGeneration = before.rasterGeneration;
    }
}

/// Which ops the still layer holds, or none if it no longer holds what this frame asks for. It holds whatever
/// it was made of, and nothing drawn outside it comes before what it holds where the two overlap.
std::vector<bool> Painter::State::InStillLayer() {
    std::vector<bool> flattened(asked.ops.size(), false);
    if (!still) return flattened;
    const StillLayer& layer = *still;
    const bool fits = layer.size == screen.Size() && layer.background == asked.ops[0].color;
    std::size_t next = 1;
    std::vector<int> places;
    for (std::size_t i = 0; fits && i < layer.held.ops.size(); ++i) {
        while (next < asked.ops.size() && !SameAsked(asked, asked.ops[next], layer.held, layer.held.ops[i]))
            ++next;
        if (next == asked.ops.size()) break;
        places.push_back(static_cast<int>(next++));
    }
    if (places.size() != layer.held.ops.size()) {
        still.reset();
        return flattened;
    }
    for (const int place : places) flattened[place] = true;
    return flattened;
}

namespace {

/// Draws `ops` where they meet `within`, from the last one that hides it whole.
void DrawWithin(Replayer& replayer, const std::vector<Op>& ops, const Rect& within) {
    std::size_t first = ops.size();
    while (first > 0 && !Covers(ops[first - 1].hides, within)) --first;
    first = first > 0 ? first - 1 : 0;
    for (std::size_t i = first; i < ops.size(); ++i) {
        if (Overlap(ops[i].bounds, within)) replayer.Draw(ops[i], within);
    }
}

}  // namespace

/// Keeps the clear and the ops that have stood alike for some frames, with nothing that changes before them
/// where they lie, as a picture of their own. `shown` holds this frame, drawn: where nothing else lies the
/// picture is the same, so only what lies under the rest is drawn again.
void Painter::State::Flatten(const FrameBuffer& shown) {
    const auto settled = [](const Op& op) {
        return op.framesAlike >= kFramesToFlatten && !op.bounds.IsEmpty();
    };
    if (std::count_if(drawn.ops.begin() + 1, drawn.ops.end(), settled) < static_cast<long>(kLeastToFlatten))
        return;
    std::vector<Rect> changing;
    Frame flat;
    Add(flat, drawn, drawn.ops[0]);
    std::vector<std::size_t> chosen;
    for (std::size_t i = 1; i < drawn.ops.size(); ++i) {
        const Op& op = drawn.ops[i];
        if (op.bounds.IsEmpty()) continue;
        const bool clear = std::none_of(changing.begin(), changing.end(),
                                        [&](const Rect& rect) { return Overlap(rect, op.bounds); });
        if (op.framesAlike >= kFramesToFlatten && op.sharp && clear) {
            chosen.push_back(i);
        } else {
            changing.push_back(op.bounds);
        }
    }
    if (chosen.size() < kLeastToFlatten) return;

    StillLayer& layer = still.emplace();
    layer.size = screen.Size();
    layer.background = drawn.ops[0].color;
    layer.pixels.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, shown.width, shown.height));
    for (const std::size_t i : chosen) {
        Add(layer.held, drawn, drawn.ops[i]);
        Add(flat, drawn, drawn.ops[i]);
    }
    cairo_surface_t* pixels = layer.pixels.get();
    cairo_surface_flush(pixels);
    unsigned char* rows = cairo_image_surface_get_data(pixels);
    const int stride = cairo_image_surface_get_stride(pixels);
    for (int y = 0; y < shown.height; ++y) {
        std::memcpy(rows + std::ptrdiff_t{y} * stride, shown.pixels + std::ptrdiff_t{y} * shown.pixelsPerRow,
                    std::size_t{4} * shown.width);
    }
    cairo_surface_mark_dirty(pixels);
    const Cairo cairo(cairo_create(pixels));
    Replayer replayer(cairo.get(), flat);
    for (const Rect& within : Joined(changing)) DrawWithin(replayer, flat.ops, within);
    cairo_surface_flush(pixels);
}

/// Adds to the patches where something drawn outside the still layer comes before what it holds, which the
/// layer would otherwise cover, so that something moving behind still things leaves the layer as it is;
/// false if they are too large to be worth it, or cannot be drawn in order.
bool Painter::State::PatchStillOrder(const std::vector<bool>& flattened) {
    // `whole` has an op for each one asked for, wherever it is drawn from, and in their order unless a run
    // holds ops of the layer among its own.
    std::vector<Rect> changing;
    Rect anyChanging;
    bool inRun = false;
    for (std::size_t i = 1; i < flattened.size(); ++i) {
        const int run = i < runAt.size() ? runAt[i] : -1;
        if (flattened[i] && inRun) return false;
        inRun = run != -1 || (inRun && flattened[i]);
        const Rect& bounds = whole.ops[i].bounds;
        if (!flattened[i]) {
            if (!bounds.IsEmpty()) changing.push_back(bounds);
            anyChanging = Union(anyChanging, bounds);
            continue;
        }
        if (!Overlap(anyChanging, bounds)) continue;
        for (const Rect& rect : changing) {
            if (Overlap(rect, bounds)) patches.push_back(rect.Intersection(bounds));
        }
    }
    if (patches.empty()) return true;
    patches = Joined(patches);
    float patched = 0;
    for (const Rect& patch : patches) patched += Area(patch);
    // Past that, a layer made again costs less.
    return patched < Area(screen) / 4;
}

/// Settles what this frame draws: with `layered`, the still layer in place of the clear and all that it
/// holds; with `boardShift`, the kept world moved by that much in place of all that it holds.
void Painter::State::DrawOps(const std::vector<bool>& flattened, bool layered,
                             std::optional<Vec2> boardShift) {
    drawn.Clear();
    whole.Clear();
    patches.clear();
    const bool touchHeld = rasters.EvictsNextFrame();
    const Frame* holder = boardShift ? &board->held : still ? &still->held : nullptr;
    std::size_t heldAt = 0;
    for (std::size_t i = 0; i < asked.ops.size(); ++i) {
        if (i < runAt.size() && runAt[i] != -1) {
            if (runAt[i] == kInRun) continue;
            const FlatRun& run = runs[runAt[i]];
            for (const Op& held : run.held.ops) {
                if (touchHeld && held.IsSprite()) rasters.Touch(held.picture, held.look);
                Add(whole, run.held, held);
            }
            Op& op = drawn.ops.emplace_back();
            op.kind = Op::Kind::Copy;
            op.source = run.pixels.get();
            op.clip = screen;
            op.bounds = run.bounds;
            op.hides = run.hides;
            continue;
        }
        if (flattened[i]) {
            const Op& held = holder->ops[heldAt++];
            // Its raster is wanted again the moment the layer goes, so it stays as if drawn; that counts only
            // when the cache next chooses what to drop.
            if (touchHeld && held.IsSprite()) rasters.Touch(held.picture, held.look);
            if (!boardShift) {
                Add(whole, *holder, held);
                continue;
            }
            const Rect moved{held.bounds.min + *boardShift, held.bounds.max + *boardShift};
            if (SnappedCorner(asked.ops[i]) == SnappedCorner(held) + *boardShift) {
                Add(whole, *holder, held);
                whole.ops.back().place.origin += *boardShift;
                whole.ops.back().bounds = moved.Intersection(screen);
                // Only the part of it within the kept extent is kept.
                const Rect shown = moved.Intersection(screen);
                const Rect extent{board->extent.min + *boardShift, board->extent.max + *boardShift};
                if (!shown.IsEmpty() && !Covers(extent, shown)) patches.push_back(shown);
            } else {
                // A sprite on the edge between two pixels may round the other way once the view has moved.
                Add(whole, asked, asked.ops[i]);
                Settle(whole, whole.ops.back(), alwaysSharp);
                patches.push_back(Union(moved, whole.ops.back().bounds).Intersection(screen));
            }
            if (heldAt > 1) continue;
            Op op;
            op.kind = Op::Kind::Copy;
            op.source = board->pixels.get();
            op.place = Affine::Translation(board->extent.min + *boardShift);
            op.clip = screen;
            op.bounds = Rect{op.place.origin, op.place.origin + board->extent.Size()}.Intersection(screen);
            op.hides = op.bounds;
            Add(drawn, *holder, op);
            continue;
        }
        Add(drawn, asked, asked.ops[i]);
        Settle(drawn, drawn.ops.back(), alwaysSharp);
        asked.ops[i].raster = drawn.ops.back().raster;
        asked.ops[i].rasterGeneration = drawn.ops.back().rasterGeneration;
        Add(whole, drawn, drawn.ops.back());
    }
    if (!layered) return;
    Op& op = drawn.ops[0];
    op = {};
    op.kind = Op::Kind::Copy;
    op.source = still->pixels.get();
    op.clip = op.bounds = op.hides = screen;
}

/// Which ops this frame draws from a run, if every run is found whole among the ops drawn, in its order and
/// with nothing between; otherwise there are no runs.
void Painter::State::FindRuns(const std::vector<bool>& flattened) {
    runAt.assign(asked.ops.size(), -1);
    std::size_t next = 1;
    bool found = true;
    for (std::size_t r = 0; found && r < runs.size(); ++r) {
        const Frame& held = runs[r].held;
        found = runs[r].size == screen.Size();
        while (found && next < asked.ops.size() &&
               (flattened[next] || !SameAsked(asked, asked.ops[next], held, held.ops[0])))
            ++next;
        const std::size_t first = next;
        for (std::size_t i = 0; found && i < held.ops.size(); ++i) {
            while (next < asked.ops.size() && flattened[next]) ++next;
            found = next < asked.ops.size() && SameAsked(asked, asked.ops[next], held, held.ops[i]);
            if (found) runAt[next++] = kInRun;
        }
        if (found) runAt[first] = static_cast<int>(r);
    }
    if (found) return;
    runs.clear();
    runAt.assign(asked.ops.size(), -1);
}

/// Flattens each run of ops drawn in this frame that have stood alike for some frames into a picture of its
/// own. A turned picture is left out, since it is filtered only over opaque pixels.
void Painter::State::MakeRuns() {
    const auto settled = [](const Op& op) {
        return op.framesAlike >= kFramesToFlatten && op.sharp && op.kind != Op::Kind::Stretch;
    };
    std::vector<std::pair<std::size_t, std::size_t>> found;
    for (std::size_t i = 1; i < drawn.ops.size();) {
        std::size_t end = i;
        while (end < drawn.ops.size() && settled(drawn.ops[end])) ++end;
        if (end - i >= kLeastToFlatten) found.emplace_back(i, end);
        i = std::max(end, i + 1);
    }
    // The longest, each a screen of pixels; then in their order, in which they are found again.
    const auto longer = [](const auto& a, const auto& b) { return a.second - a.first > b.second - b.first; };
    std::stable_sort(found.begin(), found.end(), longer);
    if (found.size() > kMostRuns) found.resize(kMostRuns);
    std::sort(found.begin(), found.end());
    for (const auto& [first, end] : found) {
        FlatRun& run = runs.emplace_back();
        run.size = screen.Size();
        run.memory.assign(std::size_t{1} * target.width * target.height, 0);
        run.pixels.reset(cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(run.memory.data()), CAIRO_FORMAT_ARGB32, target.width,
            target.height, target.width * 4));
        for (std::size_t i = first; i < end; ++i) {
            const Op& op = drawn.ops[i];
            Add(run.held, drawn, op);
            run.bounds = Union(run.bounds, op.bounds);
            if (Area(op.hides) > Area(run.hides)) run.hides = op.hides;
        }
        const Cairo cairo(cairo_create(run.pixels.get()));
        Replayer replayer(cairo.get(), run.held);
        for (const Op& op : run.held.ops) replayer.Draw(op, op.bounds);
        cairo_surface_flush(run.pixels.get());
    }
}

/// Which ops the kept world holds in this frame, and by how much the view moved since it was made; none if
/// it does not fit this frame.
std::vector<bool> Painter::State::InBoardLayer(std::optional<Vec2>& shift) const {
    std::vector<bool> flattened(asked.ops.size(), false);
    shift.reset();
    if (!board) return flattened;
    const Frame& held = board->held;
    std::size_t next = 1;
    for (std::size_t i = 0; i < held.ops.size(); ++i) {
        while (next < asked.ops.size() && !SameMoved(asked.ops[next], held.ops[i], shift)) ++next;
        if (next == asked.ops.size()) {
            shift.reset();
            return std::vector<bool>(asked.ops.size(), false);
        }
        flattened[next++] = true;
    }
    return flattened;
}

/// Adds to the patches where something drawn over the kept world comes before what it holds.
void Painter::State::PatchOrder(const std::vector<bool>& flattened, Vec2 shift) {
    std::vector<Rect> changing;
    std::size_t drawnAt = 0;
    std::size_t heldAt = 0;
    for (std::size_t i = 0; i < flattened.size(); ++i) {
        if (!flattened[i]) {
            const Rect& bounds = drawn.ops[drawnAt++].bounds;
            if (heldAt > 0 && !bounds.IsEmpty()) changing.push_back(bounds);
            continue;
        }
        // The kept world itself is drawn where its first op was.
        if (heldAt == 0) ++drawnAt;
        const Rect& heldBounds = board->held.ops[heldAt++].bounds;
        const Rect bounds{heldBounds.min + shift, heldBounds.max + shift};
        for (const Rect& rect : changing) {
            if (Overlap(rect, bounds)) patches.push_back(rect.Intersection(bounds));
        }
    }
}

/// Chooses the world's sprites to keep: those that have stood alike for some frames and are copied at whole
/// pixels, on and off the screen, with nothing else between them where they lie. They are drawn on one
/// picture a few screens large by GrowBoard, in the frames that follow.
void Painter::State::MakeBoard() {
    board.reset();
    const Vec2 size = screen.Size();
    // Within a screen of this one on every side, and no more than a few screens large.
    Rect reach{screen.min - size, screen.max + size};
    Frame kept;
    std::vector<Rect> between;
    const auto blocked = [&](const Rect& rect) {
        return std::any_of(between.begin(), between.end(),
                           [&](const Rect& other) { return Overlap(rect, other); });
    };
    const Rect everywhere{Vec2(-kAbsurdPixels), Vec2(kAbsurdPixels)};
    Rect extent;
    for (std::size_t i = 1; i < asked.ops.size(); ++i) {
        const Op& op = asked.ops[i];
        // Of those with pictures ready: this frame has no time to make more.
        const RasterCache::Raster* raster = op.inWorld && op.framesAlike >= kFramesToFlatten &&
                                                    IsSnappedCopy(op) && op.clip == screen && op.clipState < 0
                                                ? rasters.Find(op.picture, op.look)
                                                : nullptr;
        if (raster) {
            Op& added = kept.ops.emplace_back(op);
            added.kind = Op::Kind::Copy;
            added.source = raster->pixels.get();
            added.place = Affine::Translation(SnappedCorner(op) + raster->offset);
            added.bounds = Rect{added.place.origin, added.place.origin + raster->Size()};
            if (!blocked(added.bounds)) {
                kept.held.emplace_back(cairo_surface_reference(added.source));
                extent = Union(extent, added.bounds);
                continue;
            }
            kept.ops.pop_back();
        }
        if (kept.ops.empty()) continue;
        // What is not kept lies between what is, wherever it may go; a filter spreads a pixel past it.
        const Rect covered =
            op.IsSprite() ? op.toScreen.Bounds(op.spriteBounds) : BoundsOf(asked.PointsOf(op));
        between.push_back(op.inWorld ? Rect{covered.min - 2.0f, covered.max + 2.0f} : everywhere);
    }
    extent = RoundedOut(extent.Intersection(reach));
    // Held to its budget along the screen's height first, then its width.
    const float budget = kBoardScreens * size.x * size.y;
    if (Area(extent) > budget)
        extent = extent.Intersection({{screen.min.x, reach.min.y}, {screen.max.x, reach.max.y}});
    if (Area(extent) > budget) {
        const float height = std::floor(budget / extent.Size().x);
        const float top =
            std::clamp(screen.At({0.5f, 0.5f}).y - height / 2, extent.min.y, extent.max.y - height);
        extent = {{extent.min.x, top}, {extent.max.x, top + height}};
    }
    // Only what reaches beyond the screen is worth keeping apart from the still layer.
    if (kept.ops.size() < kLeastToFlatten || Covers(screen, extent)) return;

    BoardLayer& layer = board.emplace();
    layer.extent = extent;
    layer.pixels.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(extent.Size().x),
                                                  static_cast<int>(extent.Size().y)));
    layer.firstRow = std::clamp(screen.min.y - extent.min.y, 0.0f, extent.Size().y);
    layer.unopaque.assign(static_cast<std::size_t>(extent.Size().y), 0);
    for (const Op& op : kept.ops) {
        Op& moved = layer.local.ops.emplace_back(op);
        moved.place.origin -= extent.min;
        moved.clip = {{}, extent.Size()};
        moved.bounds = Rect{op.bounds.min - extent.min, op.bounds.max - extent.min}.Intersection(moved.clip);
    }
    layer.held = std::move(kept);
    // Made while the view stands.
    layer.lastShift = Vec2(0);
}

/// Draws the next band of the kept world, half a screen of pixels, so that no frame takes all of it. The
/// screen's rows come first, since it is of no use unless they are opaque.
void Painter::State::GrowBoard() {
    BoardLayer& layer = *board;
    const Vec2 size = layer.extent.Size();
    const float rows = std::ceil(Area(screen) / 2 / size.x);
    const float below = size.y - layer.firstRow;
    const float top = layer.rowsDrawn < below ? layer.firstRow + layer.rowsDrawn : layer.rowsDrawn - below;
    const float end = layer.rowsDrawn < below ? size.y : layer.firstRow;
    const Rect band{{0, top}, {size.x, std::min(end, top + rows)}};
    const Cairo cairo(cairo_create(layer.pixels.get()));
    Replayer replayer(cairo.get(), layer.local);
    for (const Op& op : layer.local.ops) {
        if (Overlap(op.bounds, band)) replayer.Draw(op, band);
    }
    cairo_surface_flush(layer.pixels.get());
    const auto* pixels = cairo_image_surface_get_data(layer.pixels.get());
    const int stride = cairo_image_surface_get_stride(layer.pixels.get());
    const auto left = static_cast<int>(std::max(screen.min.x - layer.extent.min.x, 0.0f));
    const auto right = static_cast<int>(std::min(screen.max.x - layer.extent.min.x, size.x));
    for (auto y = static_cast<int>(band.min.y); y < static_cast<int>(band.max.y); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(pixels + std::ptrdiff_t{y} * stride);
        const bool opaque =
            std::all_of(row + left, row + right, [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
        layer.unopaque[static_cast<std::size_t>(y)] = opaque ? 0 : 1;
    }
    layer.rowsDrawn += band.Size().y;
    if (!layer.IsWhole()) return;
    std::vector<int>& above = layer.unopaque;
    above.insert(above.begin(), 0);
    for (std::size_t row = 1; row < above.size(); ++row) above[row] += above[row - 1];
}

std::vector<Rect> Painter::State::Damage() const {
    const auto shown = [](const Op& op) { return !op.bounds.IsEmpty(); };
    const auto matches = MatchInOrder(whole, lastWhole, SameOnScreen, HashOf, shown);
    std::vector<bool> kept(lastWhole.ops.size(), false);
    // What an op shown alike in both frames hides cannot change where it hides it, whatever changes beneath:
    // its place in this frame and in the last, and what it hides.
    struct Hider {
        std::size_t now, before;
        Rect hides;
    };
    std::vector<Hider> hiders;
    for (std::size_t i = 0; i < whole.ops.size(); ++i) {
        if (matches[i] < 0) continue;
        kept[matches[i]] = true;
        if (Area(whole.ops[i].hides) >= kLeastToHide)
            hiders.push_back({i, static_cast<std::size_t>(matches[i]), whole.ops[i].hides});
    }
    std::vector<Rect> damage;
    // What is left of the bounds of the op at `at` once what those after it hide is cut off.
    const auto add = [&](std::size_t at, Rect bounds, std::size_t Hider::*place) {
        for (const Hider& hider : hiders) {
            if (hider.*place > at) bounds = Uncovered(bounds, hider.hides);
        }
        if (!bounds.IsEmpty()) damage.push_back(bounds);
    };
    for (std::size_t i = 0; i < whole.ops.size(); ++i) {
        if (matches[i] < 0 && shown(whole.ops[i])) add(i, whole.ops[i].bounds, &Hider::now);
    }
    for (std::size_t i = 0; i < lastWhole.ops.size(); ++i) {
        if (!kept[i] && shown(lastWhole.ops[i])) add(i, lastWhole.ops[i].bounds, &Hider::before);
    }
    return Joined(damage);
}

Painter::Painter() : state_(std::make_unique<State>()) {}

Painter::~Painter() = default;

void Painter::Begin(const FrameBuffer& target, Color background, bool alwaysSharp) {
    State& state = *state_;
    state.rasters.BeginFrame(std::size_t{4} * target.width * target.height, alwaysSharp);
    state.turned.BeginFrame();
    state.gliding.BeginFrame(std::size_t{4} * target.width * target.height);
    state.target = target;
    state.alwaysSharp = alwaysSharp;
    state.clip = state.screen = {{}, {target.width, target.height}};
    state.clipStack.clear();
    state.clipState = -1;
    state.inWorld = false;
    state.asked.Clear();
    // The first op clears, always: the still layer takes its colour.
    Fill(state.screen, {}, background.WithAlpha(1));
}

std::size_t Painter::CachedBytes() const {
    std::size_t runs = 0;
    for (const FlatRun& run : state_->runs) runs += run.Bytes();
    return state_->rasters.Bytes() + state_->turned.Bytes() + state_->gliding.Bytes() +
           (state_->still ? state_->still->Bytes() : 0) + (state_->board ? state_->board->Bytes() : 0) + runs;
}

std::vector<Rect> Painter::End() {
    State& state = *state_;
    state.CountAlike();
    // A screenshot draws everything, as a check on the still layer.
    const std::vector<bool> none(state.asked.ops.size(), false);
    bool flatten = false;
    bool makeRuns = false;
    state.runAt.clear();
    if (state.alwaysSharp) {
        state.DrawOps(none, /*layered=*/false);
    } else {
        const bool hadLayer = state.still.has_value();
        const bool hadRuns = !state.runs.empty();
        const std::vector<bool> flattened = state.InStillLayer();
        state.FindRuns(flattened);
        state.DrawOps(flattened, state.still.has_value());
        if (state.still && !state.PatchStillOrder(flattened)) {
            state.patches.clear();
            state.still.reset();
            state.runs.clear();
            state.runAt.clear();
            state.DrawOps(none, /*layered=*/false);
        }
        // While the view moves, what of the world stood still is copied from where it was kept; only then, so
        // that once the view stands the still layer is made of the frame as a whole.
        bool boardUsed = false;
        state.viewMoved = false;
        if (!state.still && state.board && state.board->IsWhole()) {
            std::optional<Vec2> shift;
            const std::vector<bool> held = state.InBoardLayer(shift);
            const std::optional<Vec2> lastShift = std::exchange(state.board->lastShift, shift);
            // Where it has clear parts in view, blending it costs more than drawing what it holds.
            if (shift && lastShift && shift != lastShift && state.board->Hides(state.screen, *shift)) {
                // Patches are found op by op, so no run stands for several this frame.
                state.runAt.assign(state.asked.ops.size(), -1);
                state.DrawOps(held, /*layered=*/false, shift);
                state.PatchOrder(held, *shift);
                state.patches = Joined(state.patches);
                float patched = 0;
                for (const Rect& patch : state.patches) patched += Area(patch);
                // Past that, drawing whole costs less.
                boardUsed = patched < Area(state.screen) / 4;
                state.viewMoved = boardUsed;
                if (!boardUsed) state.DrawOps(none, /*layered=*/false);
            }
        }
        if (state.board) {
            state.board->framesUnused = boardUsed ? 0 : state.board->framesUnused + 1;
            if (state.board->framesUnused > kFramesToKeepBoard) {
                // Kept while it still fits the view, standing or moved.
                std::optional<Vec2> shift;
                state.InBoardLayer(shift);
                shift ? void(state.board->framesUnused = 0) : state.board.reset();
            }
        }
        // Made again only once things have settled, so that it is not made and dropped at every step.
        state.framesUnlayered = hadLayer && !state.still ? 0 : state.framesUnlayered + 1;
        state.framesUnrun = hadRuns && state.runs.empty() ? 0 : state.framesUnrun + 1;
        // Nor in a frame that has already made pictures, which is slow enough, nor while the view moves.
        flatten = !state.still && !state.viewMoved && state.framesUnlayered >= kFramesToFlatten &&
                  state.rasters.MadeNone();
        // Over the still layer, once it is made, so that they hold only what lies over something that
        // changes.
        makeRuns = !flatten && hadLayer && state.still && state.runs.empty() &&
                   state.framesUnrun >= kFramesToFlatten && state.rasters.MadeNone();
    }

    const FrameBuffer& target = state.target;
    const FrameBuffer& last = state.lastTarget;
    const bool sameTarget = !state.alwaysSharp && !target.fresh && target.pixels == last.pixels &&
                            target.width == last.width && target.height == last.height &&
                            target.pixelsPerRow == last.pixelsPerRow;
    // All of the world moved, which is all of the screen.
    std::vector<Rect> damage = sameTarget && !state.viewMoved ? state.Damage() : std::vector{state.screen};

    if (!damage.empty()) {
        const Surface surface = Wrap(target);
        const Cairo cairo(cairo_create(surface.get()));
        Replayer replayer(cairo.get(), state.drawn);
        // What an opaque op covers whole need not be drawn beneath it.
        for (const Rect& within : damage) DrawWithin(replayer, state.drawn.ops, within);
        Replayer wholly(cairo.get(), state.whole);
        for (const Rect& within : damage) {
            for (const Rect& patch : state.patches) {
                const Rect part = patch.Intersection(within);
                if (!part.IsEmpty()) DrawWithin(wholly, state.whole.ops, part);
            }
        }
        cairo_surface_flush(surface.get());
    }
    if (flatten) {
        state.Flatten(target);
        state.boardDue = state.still.has_value();
    } else if (!state.alwaysSharp && state.still && state.rasters.MadeNone()) {
        // Made in the frames after the still layer, while the view stands, so that no one frame does much.
        std::optional<Vec2> shift;
        if (state.board && !state.board->IsWhole()) {
            state.InBoardLayer(shift);
            shift == Vec2(0) ? state.GrowBoard() : state.board.reset();
            makeRuns = false;
            const auto mayHide = [&](const BoardLayer& board) {
                return board.IsWhole() ? board.Hides(state.screen, {}) : board.MayHide(state.screen);
            };
            if (state.board && !mayHide(*state.board)) state.board.reset();
        } else if (state.boardDue) {
            state.boardDue = false;
            state.InBoardLayer(shift);
            if (!shift) state.MakeBoard();
            makeRuns = false;
        }
    }
    // One piece of such work a frame.
    if (makeRuns) state.MakeRuns();

    // A screenshot leaves the frames of the window as they were.
    if (!state.alwaysSharp) {
        state.lastTarget = target;
        std::swap(state.lastAsked, state.asked);
        std::swap(state.lastWhole, state.whole);
    }
    state.asked.Clear();
    state.drawn.Clear();
    state.whole.Clear();
    return damage;
}

void Painter::Draw(const Sprite& sprite, const Affine& toScreen, Color tint, Motion motion) {
    if (!sprite || tint.a < kInvisible || !toScreen.IsInvertible()) return;
    const Rect bounds = sprite.Bounds();
    const Vec2 shown = bounds.Size() * Vec2{Length(toScreen.x), Length(toScreen.y)};
    if (std::min(shown.x, shown.y) < 0.25f) return;

    // Mirroring is done once, in the raster: the fast ways to copy pixels all go left to right.
    State& state = *state_;
    Op& op = state.asked.ops.emplace_back();
    op.picture = sprite.Source();
    op.look = {WholePixels(shown.x), WholePixels(shown.y), tint.Rgb(),
               IsUpright(toScreen) && toScreen.x.x < 0};
    op.toScreen = toScreen;
    op.spriteBounds = bounds;
    op.motion = motion;
    op.inWorld = state.inWorld;
    op.alpha = tint.a;
    op.clip = state.clip;
    op.clipState = state.clipState;
}

void Painter::Fill(const Rect& rect, const Affine& toScreen, Color color) {
    if (!IsUpright(toScreen)) return Fill(Corners(rect), toScreen, color);
    const Rect covered = Rounded(toScreen.Bounds(rect).Intersection(state_->clip));
    if (!covered.IsEmpty()) Fill(Corners(covered), {}, color);
}

void Painter::Fill(std::span<const Vec2> polygon, const Affine& toScreen, Color color) {
    if (color.a < kInvisible || !toScreen.IsInvertible()) return;
    State& state = *state_;
    Op& op = state.asked.ops.emplace_back();
    op.color = color;
    op.inWorld = state.inWorld;
    op.clip = state.clip;
    op.clipState = state.clipState;
    op.firstPoint = static_cast<std::uint32_t>(state.asked.points.size());
    op.pointCount = static_cast<std::uint32_t>(polygon.size());
    for (const Vec2& point : polygon) state.asked.points.push_back(toScreen * point);
}

void Painter::SetClip(const Rect& screenRect) {
    state_->clip = Rounded(screenRect.Intersection(state_->screen));
    if (state_->clip.IsEmpty()) state_->clip = {};
}

void Painter::SetInWorld(bool inWorld) {
    state_->inWorld = inWorld;
}

void Painter::PushClip(std::span<const Vec2> polygon, const Affine& toScreen) {
    State& state = *state_;
    auto& traced = state.clipStack.emplace_back();
    for (const Vec2& corner : polygon) traced.push_back(toScreen * corner);
    state.clipState = static_cast<int>(state.asked.clipStates.size());
    state.asked.clipStates.push_back(state.clipStack);
}

void Painter::PopClip() {
    State& state = *state_;
    if (state.clipStack.empty()) return;
    state.clipStack.pop_back();
    if (state.clipStack.empty()) {
        state.clipState = -1;
        return;
    }
    state.clipState = static_cast<int>(state.asked.clipStates.size());
    state.asked.clipStates.push_back(state.clipStack);
}

}  // namespace engine
