/*
 * Lays out a text for a rectangle and paints it. Finding the corner and drawing both go through
 * BlockIn, which keeps the last layout, so an unchanged text is laid out once.
 */
#include "engine/ui/text.h"

#include "engine/render/painter.h"

namespace engine {

Vec2 Text::PreferredSize(float width) const {
    return TextBlock(text, style, {style.wraps ? width : 0, 0}, inlineSprites).Size();
}

const TextBlock& Text::BlockIn(const Rect& rect, float pixel) {
    const Vec2 box = rect.Size() / pixel;
    // The fields are public and can change unnoticed, so each input is compared. A new layout
    // replaces the block that earlier references point to.
    const bool current = laid_ && laid_->text == text && laid_->style == style &&
                         Length(laid_->box - box) < 0.5f && laid_->inlineSprites == inlineSprites;
    if (!current) laid_ = Laid{text, style, box, inlineSprites, TextBlock(text, style, box, inlineSprites)};
    return laid_->block;
}

Vec2 Text::TopLeftIn(const Rect& rect, float pixel) {
    const Vec2 spare = rect.Size() - BlockIn(rect, pixel).Size() * pixel;
    // Alignment values 0, 1 and 2 shift by none, half or all of the spare room: 0, 20 or 40 of 40.
    return {rect.min.x + spare.x * static_cast<float>(style.align) / 2,
            rect.max.y - spare.y * static_cast<float>(style.verticalAlign) / 2};
}

void Text::Draw(Painter& painter, const Placement& at) {
    if (text.empty()) return;
    const Affine placed = Affine::Placement(TopLeftIn(at.rect, at.pixel), 0, {at.pixel, -at.pixel});
    painter.Draw(BlockIn(at.rect, at.pixel).AsSprite(), at.toScreen * placed, ColorAt(at));
}

}  // namespace engine
