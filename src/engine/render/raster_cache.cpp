/*
 * Keeps pictures as finished pixels, by size, tint and mirroring, so that they need not be
 * rendered for each frame. BeginFrame opens a frame and at intervals evicts. Get, GetExact and
 * Prepare go through EntryOf and FindOrMake, which makes what is missing; Get first lets
 * ChooseSize settle for a raster of another size. Raster pointers hold while generation_ is
 * unchanged, and usedInFrame decides what eviction drops.
 */
#include "engine/render/raster_cache.h"

#include <cstring>
#include <span>

namespace engine {
namespace {

using Look = RasterCache::Look;

constexpr int kFramesToSettle = 8;
constexpr int kFramesBetweenEvictions = 30;
constexpr auto kSpareTimeInAFrame = std::chrono::milliseconds(2);
constexpr double kMaxPixels = 8e6;
constexpr int kMaxSide = 16384;
constexpr std::size_t kMinBudgetBytes = 48 << 20;
constexpr std::size_t kBudgetInScreens = 10;
// How far a raster is stretched before a larger one is made, and how much larger that one is.
constexpr float kMaxStretch = 1.5f;
constexpr float kHeadroom = 1.25f;

float Area(const Rect& rect) {
    return rect.Size().x * rect.Size().y;
}

std::size_t Area(const Look& look) {
    return static_cast<std::size_t>(look.width) * look.height;
}

// One factor for both sides keeps the shape while the area is capped: 4000 by 4000 is 16 million
// pixels, so the factor becomes 0.707 and each side 2828. A side of zero makes that limit infinite
// and ends as 1.
Look Scaled(Look look, double factor) {
    factor = std::min(factor, std::sqrt(kMaxPixels / static_cast<double>(Area(look))));
    look.width = std::clamp(static_cast<int>(look.width * factor), 1, kMaxSide);
    look.height = std::clamp(static_cast<int>(look.height * factor), 1, kMaxSide);
    return look;
}

// The count allows for no row padding: the formats used here take four bytes a pixel, so a row is
// exactly its width. The flush lets cairo finish drawing before the pixels are read directly.
std::span<std::uint32_t> PixelsOf(const Surface& surface) {
    cairo_surface_flush(surface.get());
    const auto count = static_cast<std::size_t>(cairo_image_surface_get_width(surface.get())) *
                       cairo_image_surface_get_height(surface.get());
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get())), count};
}

Vec2 SizeOf(cairo_surface_t* surface) {
    return {cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
}

std::size_t BytesOf(const RasterCache::Raster& raster) {
    const Vec2 size = raster.Size();
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4;
}

/// The part of `source` from `corner`, `size` pixels, in `format`.
Surface Copy(cairo_surface_t* source, cairo_format_t format, Vec2 corner, Vec2 size) {
    Surface copy(cairo_image_surface_create(format, static_cast<int>(size.x), static_cast<int>(size.y)));
    cairo_surface_flush(source);
    const int fromStride = cairo_image_surface_get_stride(source);
    const int toStride = cairo_image_surface_get_stride(copy.get());
    // These offsets count four bytes a pixel, which holds for ARGB32 and RGB24 alike; the two
    // share a layout, and RGB24 ignores the top byte.
    const unsigned char* from = cairo_image_surface_get_data(source) +
                                static_cast<std::ptrdiff_t>(corner.y) * fromStride +
                                static_cast<std::ptrdiff_t>(corner.x) * 4;
    unsigned char* to = cairo_image_surface_get_data(copy.get());
    for (int row = 0; row < static_cast<int>(size.y); ++row)
        std::memcpy(to + std::ptrdiff_t{row} * toStride, from + std::ptrdiff_t{row} * fromStride,
                    static_cast<std::size_t>(size.x) * 4);
    cairo_surface_mark_dirty(copy.get());
    return copy;
}

/// The smallest rectangle of `width` by `height` pixels that holds every pixel that is not clear; none if
/// all are.
Rect ContentOf(std::span<const std::uint32_t> pixels, int width, int height) {
    int left = width;
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels.data() + std::ptrdiff_t{y} * width;
        int first = 0;
        while (first < width && row[first] == 0) ++first;
        if (first == width) continue;
        // The pixel at `first` is not clear, so the search from the right needs no bound of its
        // own.
        int last = width - 1;
        while (row[last] == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0) top = y;
        bottom = y;
    }
    if (top < 0) return {};
    return {{left, top}, {right + 1, bottom + 1}};
}

RasterCache::Raster Rasterise(const Picture& picture, const Look& look) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, look.width, look.height));
    const Cairo cairo(cairo_create(surface.get()));
    const Rect bounds = picture.Bounds();
    cairo_scale(cairo.get(), look.width / double{bounds.Size().x}, look.height / double{bounds.Size().y});
    cairo_translate(cairo.get(), -bounds.min.x, -bounds.min.y);
    picture.Render(cairo.get());

    // An opaque picture is copied, not blended.
    const auto pixels = PixelsOf(surface);
    const bool opaque =
        std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t argb) { return argb >> 24 == 0xff; });
    const Vec2 size{look.width, look.height};
    if (opaque) return {look, Copy(surface.get(), CAIRO_FORMAT_RGB24, {}, size)};
    // Parts of a rig are drawn on the whole figure's canvas, mostly clear: what is clear costs nothing to
    // keep out, whereas filtering it costs as much as what shows.
    const Rect content = ContentOf(pixels, look.width, look.height);
    // A wholly clear picture still gets a raster, of one clear pixel, so that it is found next
    // time rather than rendered again.
    if (content.IsEmpty()) return {look, Copy(surface.get(), CAIRO_FORMAT_ARGB32, {}, {1, 1}), 0, {}};
    if (Area(content) > 0.8f * size.x * size.y) return {look, std::move(surface)};
    return {look, Copy(surface.get(), CAIRO_FORMAT_ARGB32, content.min, content.Size()), 0, content.min};
}

// Colours are premultiplied by alpha, and a factor of at most 1 cannot lift a channel above it, so
// the pixel stays valid. A channel of 200 under a tint of 128 gives 25600 / 255 = 100.
std::uint32_t Tinted(std::uint32_t argb, std::uint32_t tint) {
    std::uint32_t result = argb & 0xff000000;
    for (const int shift : {0, 8, 16})
        result |= (argb >> shift & 0xff) * (tint >> shift & 0xff) / 255 << shift;
    return result;
}

RasterCache::Raster Variant(const RasterCache::Raster& plain, const Look& look) {
    cairo_surface_t* from = plain.pixels.get();
    const Vec2 size = plain.Size();
    Surface surface = Copy(from, cairo_image_surface_get_format(from), {}, size);
    const auto pixels = PixelsOf(surface);
    if (look.tint != Look{}.tint) {
        for (std::uint32_t& pixel : pixels) pixel = Tinted(pixel, look.tint);
    }
    const auto width = static_cast<std::ptrdiff_t>(size.x);
    for (auto row = pixels.begin(); look.mirrored && row != pixels.end(); row += width) {
        std::reverse(row, row + width);
    }
    cairo_surface_mark_dirty(surface.get());
    Vec2 offset = plain.offset;
    // The content moves to the other side of the full width: 30 pixels at offset 10 of 100 land at
    // 100 - 10 - 30 = 60.
    if (look.mirrored) offset.x = static_cast<float>(look.width) - offset.x - size.x;
    return {look, std::move(surface), 0, offset};
}

}  // namespace

// Comes before the frame's lookups, since an eviction can destroy rasters handed out earlier. For
// a screen of 8 MB the budget is 80 MB; a small screen gets the minimum.
void RasterCache::BeginFrame(std::size_t screenBytes, bool alwaysSharp) {
    ++frame_;
    alwaysSharp_ = alwaysSharp;
    spentThisFrame_ = {};
    if (alwaysSharp || frame_ % kFramesBetweenEvictions == 0) {
        Evict(std::max(kMinBudgetBytes, kBudgetInScreens * screenBytes));
    }
}

const RasterCache::Raster& RasterCache::Get(const std::shared_ptr<const Picture>& picture, Look wanted) {
    Entry& entry = EntryOf(picture);
    return FindOrMake(entry, *picture, ChooseSize(entry, Scaled(wanted, 1)));
}

const RasterCache::Raster& RasterCache::GetExact(const std::shared_ptr<const Picture>& picture, Look wanted) {
    return FindOrMake(EntryOf(picture), *picture, Scaled(wanted, 1));
}

const RasterCache::Raster* RasterCache::Again(const Raster* earlier, std::uint64_t generation, Look wanted) {
    // The generation is compared before `earlier` is read, because after a change it may point to
    // a raster that is gone. `wanted` is taken uncapped, so a raster of any other size does not
    // match.
    if (!earlier || alwaysSharp_ || generation != generation_ || earlier->look != wanted) return nullptr;
    earlier->usedInFrame = frame_;
    return earlier;
}

const RasterCache::Raster* RasterCache::Prepare(const std::shared_ptr<const Picture>& picture, Look wanted) {
    if (alwaysSharp_) return nullptr;
    Entry& entry = EntryOf(picture);
    // Ranks the rasters as if used eight frames ago: they outlast older ones but go before those
    // drawn since. The maximum keeps a more recent use.
    for (Raster& raster : entry.rasters)
        raster.usedInFrame = std::max(raster.usedInFrame, frame_ - kFramesToSettle);
    if (entry.rasters.empty() && HasTimeToSpare()) FindOrMake(entry, *picture, Scaled(wanted, 1));
    return entry.rasters.empty() ? nullptr : &entry.rasters.front();
}

bool RasterCache::PreparedAgain(const Raster* earlier, std::uint64_t generation) const {
    // A picture with rasters keeps them until the next drop, and how recently they were used counts only
    // then.
    return earlier && !alwaysSharp_ && generation == generation_ && !EvictsNextFrame();
}

const RasterCache::Raster* RasterCache::Find(const std::shared_ptr<const Picture>& picture, Look look) {
    const auto found = entries_.find(picture.get());
    if (found == entries_.end()) return nullptr;
    for (Raster& raster : found->second.rasters) {
        if (raster.look != look) continue;
        raster.usedInFrame = frame_;
        return &raster;
    }
    return nullptr;
}

void RasterCache::Touch(const std::shared_ptr<const Picture>& picture, Look look) {
    const auto found = entries_.find(picture.get());
    if (found == entries_.end()) return;
    for (Raster& raster : found->second.rasters) {
        if (raster.look == look) raster.usedInFrame = frame_;
    }
}

// Regular evictions fall on multiples of 30, so this is true in frame 29, the last chance to mark
// a raster as used before frame 30 evicts.
bool RasterCache::EvictsNextFrame() const {
    return (frame_ + 1) % kFramesBetweenEvictions == 0;
}

std::size_t RasterCache::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [picture, entry] : entries_) {
        for (const Raster& raster : entry.rasters) bytes += BytesOf(raster);
    }
    return bytes;
}

RasterCache::Entry& RasterCache::EntryOf(const std::shared_ptr<const Picture>& picture) {
    // An unknown address gets an empty entry, whose picture counts as expired, so a first sight
    // and a reused address take the same path.
    Entry& entry = entries_[picture.get()];
    // A new picture can have the address of one that is gone.
    if (entry.picture.expired()) {
        entry = {picture};
        // Replacing the entry destroyed its rasters, so pointers taken earlier must no longer
        // match.
        ++generation_;
    }
    return entry;
}

// Lets an existing raster stand in while the wanted size keeps changing, if it need not be
// stretched beyond 1.5. One 100 wide serves a wish of up to 150; for 160, with nothing larger at
// hand, one of 200 is made, which then serves up to 300.
RasterCache::Look RasterCache::ChooseSize(Entry& entry, Look wanted) {
    if (alwaysSharp_ || entry.rasters.empty()) return wanted;

    const Look* nearest = nullptr;
    const auto distance = [&](const Look& look) {
        return std::abs(look.width - wanted.width) + std::abs(look.height - wanted.height);
    };
    for (const Raster& raster : entry.rasters) {
        const Look& look = raster.look;
        const bool largeEnough =
            static_cast<float>(look.width) * kMaxStretch >= static_cast<float>(wanted.width) &&
            static_cast<float>(look.height) * kMaxStretch >= static_cast<float>(wanted.height);
        if (largeEnough && (!nearest || distance(look) < distance(*nearest))) nearest = &look;
    }
    if (!nearest) return Scaled(wanted, kHeadroom);
    // HasSettled is asked before the time is, because it also records the wish; the other way
    // round, a busy frame would break the run of frames.
    if (distance(*nearest) == 0 || (HasSettled(entry, wanted) && HasTimeToSpare())) return wanted;
    return {nearest->width, nearest->height, wanted.tint, wanted.mirrored};
}

// Measures how long a size has been wished for without a gap; a wish that missed the last frame is
// dropped. Wished for in each frame from 10 on, a size has settled in frame 18. Different sizes of
// one picture are counted side by side.
bool RasterCache::HasSettled(Entry& entry, Look wanted) const {
    std::erase_if(entry.wishes, [this](const Wish& wish) { return wish.lastFrame < frame_ - 1; });
    for (Wish& wish : entry.wishes) {
        if (wish.width != wanted.width || wish.height != wanted.height) continue;
        wish.lastFrame = frame_;
        return frame_ - wish.firstFrame >= kFramesToSettle;
    }
    entry.wishes.push_back({wanted.width, wanted.height, frame_, frame_});
    return false;
}

bool RasterCache::HasTimeToSpare() const {
    return spentThisFrame_ < kSpareTimeInAFrame;
}

RasterCache::Raster& RasterCache::FindOrMake(Entry& entry, const Picture& picture, Look look) {
    for (Raster& raster : entry.rasters) {
        if (raster.look != look) continue;
        raster.usedInFrame = frame_;
        return raster;
    }
    const Look plain{look.width, look.height};
    if (look != plain) {
        // The inner call recurses no further, as its look is already plain. The plain raster stays
        // in the cache too, so another tint of that size needs no new render.
        Raster& made = entry.rasters.emplace_back(Variant(FindOrMake(entry, picture, plain), look));
        made.usedInFrame = frame_;
        made.size = SizeOf(made.pixels.get());
        return made;
    }
    const auto start = std::chrono::steady_clock::now();
    Raster& made = entry.rasters.emplace_back(Rasterise(picture, look));
    spentThisFrame_ += std::chrono::steady_clock::now() - start;
    made.usedInFrame = frame_;
    made.size = SizeOf(made.pixels.get());
    return made;
}

void RasterCache::Evict(std::size_t budgetBytes) {
    // Changes even when nothing is dropped, so each pointer from before has to be looked up again.
    ++generation_;
    std::erase_if(entries_, [](const auto& each) { return each.second.picture.expired(); });

    std::vector<std::pair<std::int64_t, std::size_t>> uses;
    for (const auto& [picture, entry] : entries_) {
        for (const Raster& raster : entry.rasters) uses.emplace_back(raster.usedInFrame, BytesOf(raster));
    }
    std::sort(uses.rbegin(), uses.rend());

    // The most recently used stay as far as the budget goes, and those of the last frame in any case.
    std::size_t bytes = 0;
    const auto firstOver = std::find_if(uses.begin(), uses.end(),
                                        [&](const auto& use) { return (bytes += use.second) > budgetBytes; });
    if (firstOver == uses.end()) return;
    // Rasters last used in the same frame go or stay together. With a budget of 100 and uses of 60
    // in frame 50, 30 in 49 and 20 in 48, the sum passes the budget at 48, so 49 is the oldest
    // kept. BeginFrame has already counted the new frame, so frame_ - 1 is the one just drawn.
    const std::int64_t oldestKept = std::min(firstOver->first + 1, frame_ - 1);
    for (auto& [picture, entry] : entries_) {
        entry.rasters.remove_if([&](const Raster& raster) { return raster.usedInFrame < oldestKept; });
    }
}

}  // namespace engine
