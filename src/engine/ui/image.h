#pragma once

#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace engine {

/// Fills its object's rectangle with a sprite or, without one, with its colour.
class Image final : public Renderer {
public:
    enum class Fit {
        /// As large as fits inside, in proportion.
        Contain,
        /// As small as covers it, in proportion; the rest spills over.
        Cover,
        Stretch,
    };
    enum class Fill { LeftToRight, BottomToTop, Clockwise };

    explicit Image(Sprite shown = {}, Fit how = Fit::Contain) : sprite(std::move(shown)), fit(how) {}
    explicit Image(Color plain) { color = plain; }
    /// For frames and buttons: a drawing made to measure, and made again when the size changes.
    explicit Image(std::function<Sprite(Vec2 size)> composer)
        : fit(Fit::Stretch), compose_(std::move(composer)) {}

    Sprite sprite;
    Fit fit = Fit::Contain;
    /// How much of it shows, from 0 to 1, and from where.
    float fillAmount = 1;
    Fill fill = Fill::LeftToRight;
    /// Glides between pixels: for what moves slowly.
    bool smooth = false;

    void SetComposer(std::function<Sprite(Vec2 size)> composer);

    void Draw(Painter& painter, const Placement& at) override;

private:
    void DrawWhole(Painter& painter, const Placement& at) const;

    std::function<Sprite(Vec2)> compose_;
    Vec2 composedFor_;
};

}  // namespace engine
