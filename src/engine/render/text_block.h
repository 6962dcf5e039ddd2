#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/sprite.h"

namespace engine {

enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text looks. Lengths are design pixels.
struct TextStyle {
    float size = 48;
    Color color;
    Color outline = kBlack;
    float outlineWidth = 0;
    /// How far a copy in the outline's colour lies below the letters.
    float shadow = 0;
    HorizontalAlign align = HorizontalAlign::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Breaks lines between words. Either way, a text that does not fit its box shrinks until it does.
    bool wraps = false;
    bool bold = true;

    bool operator==(const TextStyle&) const = default;
};

/// The faces that texts laid out from now on use, first choice first, comma-separated.
void SetFontFamilies(std::string families);
/// Reads what the system knows of its fonts on a thread of its own, so that the first text drawn waits less.
void PrepareFonts();

/// `text` if it has at most `characters` (code points); else as much of it as that, never parting a letter
/// from its marks, and an ellipsis for the rest, which lands at the end in either direction.
std::string Abridged(std::string_view text, std::size_t characters);

/// A text in any script and direction, shaped and laid out. It is always plain text, except that with
/// `inlineSprites` the tag <sprite index=N> shows the Nth of them.
class TextBlock {
public:
    /// A side of `box` that is 0 sets no limit.
    TextBlock(const std::string& text, const TextStyle& style, Vec2 box,
              const std::vector<Sprite>& inlineSprites);

    /// The lines take up (0, 0) to Size() of it; outlines and tall letters may reach beyond.
    Sprite AsSprite() const;
    Vec2 Size() const;
    /// Of the font, once it has shrunk to fit.
    float FontSize() const;
    /// Where the caret stands before character `index` of a single line, and the reverse.
    float CaretX(std::size_t index) const;
    std::size_t CaretAt(float x) const;

private:
    class Layout;
    std::shared_ptr<const Layout> layout_;
};

}  // namespace engine
