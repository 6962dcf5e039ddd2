/*
 * Paints a sprite or a plain colour into a rectangle, whole or in part. Draw first lets the
 * composer, if there is one, remake the sprite for a new size, then leaves fitting and painting to
 * DrawWhole, inside a clip polygon when the fill is partial.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"

namespace engine {
namespace {

std::vector<Vec2> Wedge(const Rect& rect, float amount) {
    constexpr int kSteps = 8;
    // The full diagonal is twice what reaches a corner, so the straight edges between the rim
    // points stay outside the rectangle.
    const float radius = Length(rect.Size());
    std::vector<Vec2> corners{rect.Centre()};
    for (int step = 0; step <= kSteps; ++step) {
        const float angle = Radians(360 * amount * static_cast<float>(step) / kSteps);
        corners.push_back(rect.Centre() + Vec2{std::sin(angle), std::cos(angle)} * radius);
    }
    return corners;
}

std::vector<Vec2> FilledPart(const Rect& rect, Image::Fill fill, float amount) {
    if (fill == Image::Fill::Clockwise) return Wedge(rect, amount);
    const Vec2 far = fill == Image::Fill::LeftToRight ? Vec2{amount, 1} : Vec2{1, amount};
    return {rect.min, rect.At({far.x, 0}), rect.At(far), rect.At({0, far.y})};
}

}  // namespace

void Image::SetComposer(std::function<Sprite(Vec2)> composer) {
    compose_ = std::move(composer);
    // Forgetting the size makes the next Draw compose again, even in an unchanged rectangle.
    composedFor_ = {};
    fit = Fit::Stretch;
}

void Image::Draw(Painter& painter, const Placement& at) {
    if (at.rect.IsEmpty() || fillAmount <= 0) return;
    if (const Vec2 size = at.rect.Size() / at.pixel; compose_ && Length(size - composedFor_) > 0.5f) {
        composedFor_ = size;
        sprite = compose_(size);
    }
    if (fillAmount >= 1) return DrawWhole(painter, at);

    painter.PushClip(FilledPart(at.rect, fill, fillAmount), at.toScreen);
    DrawWhole(painter, at);
    painter.PopClip();
}

void Image::DrawWhole(Painter& painter, const Placement& at) const {
    if (!sprite) return painter.Fill(at.rect, at.toScreen, ColorAt(at));

    const Rect bounds = sprite.Bounds();
    // A 100 by 50 sprite in a 200 by 200 rectangle gives {2, 4}: Contain uses 2 for both axes,
    // Cover 4.
    Vec2 scale = at.rect.Size() / bounds.Size();
    if (fit == Fit::Contain) scale = Vec2(std::min(scale.x, scale.y));
    if (fit == Fit::Cover) scale = Vec2(std::max(scale.x, scale.y));
    // Read from the right: the sprite's centre moves to the origin, is scaled with y flipped, then
    // lands on the rectangle's centre.
    const Affine placed =
        Affine::Placement(at.rect.Centre(), 0, {scale.x, -scale.y}) * Affine::Translation(-bounds.Centre());
    painter.Draw(sprite, at.toScreen * placed, ColorAt(at),
                 smooth ? Painter::Motion::Smooth : Painter::Motion::Snapped);
}

}  // namespace engine
