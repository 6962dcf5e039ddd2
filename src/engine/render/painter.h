#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/sprite.h"

namespace engine {

/// Pixels to draw on, as 0x00RRGGBB. Owned by someone else, such as the window.
struct FrameBuffer {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pixelsPerRow = 0;
    /// Holds nothing of the last frame, though it may be the same memory.
    bool fresh = false;
};

/// A frame buffer in memory, for screenshots and tests.
struct Screenshot {
    explicit Screenshot(Vec2 size);

    FrameBuffer Buffer() { return {pixels.data(), width, height, width}; }
    std::uint32_t RgbAt(int x, int y) const { return pixels.at(y * width + x) & 0xffffff; }
    [[nodiscard]] bool SavePng(const std::string& path);

    int width;
    int height;
    std::vector<std::uint32_t> pixels;
};

/// Composes a frame in software, in screen pixels with y down.
///
/// A frame is noted first and drawn at End. Drawn again on the buffer of the last frame, only what differs
/// from that frame is drawn, and nothing at all when nothing does. What lies behind everything that changes,
/// once it has held still for some frames, is kept flattened in one opaque picture, so that a frame copies
/// that and draws only what moves on top. The still part of the world is also kept beyond the screen, so that
/// while the view moves by whole pixels a frame copies the part now in view.
class Painter {
public:
    /// Whether a sprite lands on whole pixels, which is sharpest, or glides between them.
    enum class Motion { Snapped, Smooth };

    Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    /// `target` is taken to hold the last frame when it is the buffer of the last frame, unless it is fresh.
    /// The background is opaque.
    void Begin(const FrameBuffer& target, Color background, bool alwaysSharp);
    /// What changed on the screen, in whole pixels; empty when the last frame still stands.
    std::vector<Rect> End();

    /// `toScreen` maps the sprite's own pixels.
    void Draw(const Sprite& sprite, const Affine& toScreen, Color tint, Motion motion = Motion::Snapped);
    void Fill(const Rect& rect, const Affine& toScreen, Color color);
    void Fill(std::span<const Vec2> polygon, const Affine& toScreen, Color color);

    /// Nothing is drawn outside `screenRect` until the next call.
    void SetClip(const Rect& screenRect);
    /// Whether what is drawn next moves with the camera's view, as the world does and a canvas does not.
    void SetInWorld(bool inWorld);
    /// Narrows the clip further, until PopClip.
    void PushClip(std::span<const Vec2> polygon, const Affine& toScreen);
    void PopClip();

    /// What the pictures kept as pixels take; a budget bounds it.
    std::size_t CachedBytes() const;

    struct Op;
    struct Frame;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
