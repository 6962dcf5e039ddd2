#pragma once

#include <chrono>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

#include "engine/render/picture.h"

namespace engine {

/// Keeps pictures as pixels at the sizes they are shown, so that a frame only copies.
/// While a picture grows or shrinks a nearby size is stretched; once it holds still it is drawn sharp.
class RasterCache {
public:
    struct Look {
        int width = 0;
        int height = 0;
        std::uint32_t tint = 0xffffff;
        bool mirrored = false;
        bool operator==(const Look&) const = default;
    };
    /// Of the look's size, though only the part that holds anything is kept: `pixels` starts at `offset`.
    struct Raster {
        Look look;
        Surface pixels;
        /// Kept up to date by lookups that change nothing else.
        mutable std::int64_t usedInFrame = 0;
        Vec2 offset{};
        /// Of `pixels`, kept here since it is asked for each time the raster is drawn.
        Vec2 size{};
        Vec2 Size() const { return size; }
    };

    /// With `alwaysSharp` nothing is put off to later frames, which suits a single screenshot.
    void BeginFrame(std::size_t screenBytes, bool alwaysSharp);
    /// Tinted and mirrored as `wanted`, and of about that size.
    const Raster& Get(const std::shared_ptr<const Picture>& picture, Look wanted);
    /// Exactly as `wanted`, made now if need be: for what is drawn once and kept.
    const Raster& GetExact(const std::shared_ptr<const Picture>& picture, Look wanted);
    /// What Get gave for `wanted` in an earlier frame of `generation`, counted as used, if Get would give it
    /// again: a raster of the very look asked for stays the choice until something is dropped.
    const Raster* Again(const Raster* earlier, std::uint64_t generation, Look wanted);
    /// Gets a picture that is still off screen ready, if this frame has time to spare. Gives one of its
    /// rasters, if it has any, for PreparedAgain.
    const Raster* Prepare(const std::shared_ptr<const Picture>& picture, Look wanted);
    /// Whether Prepare would do nothing, given what it gave in an earlier frame of `generation`.
    bool PreparedAgain(const Raster* earlier, std::uint64_t generation) const;
    /// Changes whenever a raster may have been dropped.
    std::uint64_t Generation() const { return generation_; }
    /// The raster of exactly `look` if one is kept, counted as used; none is made.
    const Raster* Find(const std::shared_ptr<const Picture>& picture, Look look);
    /// Counts a raster that is shown without being drawn, from a picture that holds it, as used in this
    /// frame.
    void Touch(const std::shared_ptr<const Picture>& picture, Look look);
    /// What the pixels kept take.
    std::size_t Bytes() const;
    /// Whether the next frame drops what has been used least lately, so that uses in this one count.
    bool EvictsNextFrame() const;
    /// Whether this frame has made no raster, and so has time for other work.
    bool MadeNone() const { return spentThisFrame_ == std::chrono::steady_clock::duration{}; }

private:
    /// A size that was asked for and had to be stretched to.
    struct Wish {
        int width, height;
        std::int64_t firstFrame, lastFrame;
    };
    struct Entry {
        std::weak_ptr<const Picture> picture;
        std::list<Raster> rasters;
        std::vector<Wish> wishes;
    };

    Entry& EntryOf(const std::shared_ptr<const Picture>& picture);
    Look ChooseSize(Entry& entry, Look wanted);
    bool HasSettled(Entry& entry, Look wanted) const;
    bool HasTimeToSpare() const;
    Raster& FindOrMake(Entry& entry, const Picture& picture, Look look);
    void Evict(std::size_t budgetBytes);

    std::unordered_map<const Picture*, Entry> entries_;
    std::int64_t frame_ = 0;
    std::uint64_t generation_ = 0;
    bool alwaysSharp_ = false;
    std::chrono::steady_clock::duration spentThisFrame_{};
};

}  // namespace engine
