#pragma once

#include <optional>

#include "engine/render/text_block.h"
#include "engine/render/visual.h"

namespace engine {

/// A text within its object's rectangle, on a canvas or in the world. It shrinks rather than spill over;
/// with an empty rectangle it takes the room it needs, aligned to the object's position.
class Text final : public Renderer {
public:
    explicit Text(std::string shown = {}, TextStyle look = {}) : text(std::move(shown)), style(look) {}

    std::string text;
    TextStyle style;
    /// What <sprite index=N> stands for. Without any, that tag is plain text too.
    std::vector<Sprite> inlineSprites;

    /// The design pixels it takes at full size, wrapped to `width` if the style wraps.
    Vec2 PreferredSize(float width = 0) const;

    void Draw(Painter& painter, const Placement& at) override;

    /// As laid out in `rect`, and where its top left corner then lies.
    const TextBlock& BlockIn(const Rect& rect, float pixel = 1);
    Vec2 TopLeftIn(const Rect& rect, float pixel = 1);

private:
    struct Laid {
        std::string text;
        TextStyle style;
        Vec2 box;
        std::vector<Sprite> inlineSprites;
        TextBlock block;
    };
    std::optional<Laid> laid_;
};

}  // namespace engine
