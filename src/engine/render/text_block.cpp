#include "engine/render/text_block.h"

#include <charconv>
#include <future>
#include <limits>

#include <pango/pangocairo.h>

#include "engine/base/own_locale.h"
#include "engine/base/utf8.h"
#include "engine/render/picture.h"

namespace engine {
namespace {

std::string& FontFamilies() {
    static std::string families = "Lemonada,Comfortaa,Noto Sans,Noto Sans Arabic,sans-serif";
    return families;
}
// In font sizes. The font's own line is two sizes high, to leave room for stacked Arabic marks.
constexpr float kLineHeight = 1.36f;
// Together with half a line this puts the baseline 1.04 font sizes below the line's top: at size
// 50, a line is 68 high and its baseline lies at 52.
constexpr float kBaselineBelowMiddle = 0.36f;
// Arabic marks stacked on a tall letter can still reach the line above; such a line moves down to keep this
// gap. Parting only that line costs the least height, so the text need not shrink.
constexpr float kLeastInkGap = 0.06f;
constexpr float kInlineSpriteSide = 1.25f;
// Only stops the shrinking; a style that asks for less is left as it is.
constexpr float kMinFontSize = 8;
constexpr std::string_view kObjectCharacter = "\xef\xbf\xbc";

template <class T>
using Owned = std::unique_ptr<T, Releaser<g_object_unref>>;

float Pixels(int pangoUnits) {
    return static_cast<float>(pangoUnits) / PANGO_SCALE;
}
// Drops what is finer than 1/1024 of a pixel.
int PangoUnits(float pixels) {
    return static_cast<int>(pixels * PANGO_SCALE);
}

// Made once and kept for good. It hangs on the default font map of the thread that first comes
// here, so layouts belong on that thread.
PangoContext* Context() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        // Unhinted, so that one layout serves every size of screen.
        const std::unique_ptr<cairo_font_options_t, Releaser<cairo_font_options_destroy>> options(
            cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(made, options.get());
        // Rounded positions would show as uneven gaps once the layout is scaled.
        pango_context_set_round_glyph_positions(made, false);
        return made;
    }();
    return context;
}

struct InlineSprite {
    std::size_t offset;
    Sprite sprite;
};

/// Replaces each sprite tag of `text` by one stand-in character.
std::vector<InlineSprite> TakeSpriteTags(std::string& text, const std::vector<Sprite>& sprites) {
    constexpr std::string_view kOpening = "<sprite index=";
    std::vector<InlineSprite> found;
    // Going left to right keeps the offsets already found right, as later replacements only move
    // what follows them.
    for (auto at = text.find(kOpening); at != text.npos; at = text.find(kOpening, at + 1)) {
        // Starts out of range because from_chars leaves it alone when it finds no number that
        // fits.
        std::size_t index = sprites.size();
        const char* end = std::from_chars(&text[at + kOpening.size()], text.data() + text.size(), index).ptr;
        // `end` may be the end of the text, where a string still has its closing null to read. A
        // tag that is malformed or names no sprite stays as plain text.
        if (index >= sprites.size() || *end != '>') continue;
        // "A<sprite index=2>B" becomes five bytes, with the sprite at offset 1.
        text.replace(at, end + 1 - &text[at], kObjectCharacter);
        found.push_back({at, sprites[index]});
    }
    return found;
}

// Pango needs valid UTF-8, and so do the byte offsets worked out from the text later.
std::string ValidUtf8(const std::string& text) {
    const std::unique_ptr<char, Releaser<g_free>> valid(
        g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
    return valid.get();
}

// These two bytes only ever begin a character in UTF-8, so searching for bytes cannot hit the
// middle of another one. They lead U+0400 to U+047F.
bool HasCyrillic(std::string_view text) {
    return text.find_first_of("\xd0\xd1") != text.npos;
}

void SetColor(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

}  // namespace

void SetFontFamilies(std::string families) {
    FontFamilies() = std::move(families);
}

// Counts characters, not bytes, and the ellipsis comes on top. "hello world" cut to 6 first keeps
// the space, then drops it and gives "hello" with the ellipsis.
std::string Abridged(std::string_view text, std::size_t characters) {
    std::string valid = ValidUtf8(std::string(text));
    const auto length = static_cast<std::size_t>(g_utf8_strlen(valid.data(), -1));
    if (length <= characters) return valid;
    // A cut may only fall where a caret could stand: not inside a cluster of a letter and its marks.
    std::vector<PangoLogAttr> breaks(length + 1);
    // Fills one entry for each place between characters and for both ends, hence one more than
    // there are characters.
    pango_get_log_attrs(valid.data(), static_cast<int>(valid.size()), -1, pango_language_get_default(),
                        breaks.data(), static_cast<int>(breaks.size()));
    std::size_t cut = characters;
    while (cut > 0 && !breaks[cut].is_cursor_position) --cut;
    while (cut > 0 && breaks[cut - 1].is_white) --cut;
    // `cut` counts characters, so it is turned into a byte length here.
    valid.resize(g_utf8_offset_to_pointer(valid.data(), static_cast<glong>(cut)) - valid.data());
    return valid + "\u2026";
}

void PrepareFonts() {
    // Pango takes its language from the locale once, here, before the display, opening on a thread, sets the
    // locale of the whole process for a moment.
    static_cast<void>(pango_language_get_default());
    // Static, because the destructor of a future from std::async waits for its task: a local one
    // would block here. The families are copied before the thread starts, so it never reads the
    // string that SetFontFamilies changes.
    static const std::future<void> prepared = std::async(std::launch::async, [families = FontFamilies()] {
        const OwnLocale ownLocale;
        // A font map of its own, since Pango's are each for one thread; what it reads is shared by all.
        const Owned<PangoFontMap> map(pango_cairo_font_map_new());
        const Owned<PangoContext> context(pango_font_map_create_context(map.get()));
        const std::unique_ptr<PangoFontDescription, Releaser<pango_font_description_free>> font(
            pango_font_description_new());
        pango_font_description_set_family(font.get(), families.c_str());
        pango_font_description_set_absolute_size(font.get(), 40 * PANGO_SCALE);
        const Owned<PangoFontset> fonts(
            pango_context_load_fontset(context.get(), font.get(), pango_language_get_default()));
    });
}

// Coordinates run down from the top of the first line. Only the constructor arranges, so the
// picture stays the same once it is shared.
class TextBlock::Layout final : public Picture {
public:
    Layout(const std::string& text, const TextStyle& style, Vec2 box, const std::vector<Sprite>& sprites)
        : text_(ValidUtf8(text)),
          sprites_(TakeSpriteTags(text_, sprites)),
          style_(style),
          fontSize_(style.size) {
        pango_layout_set_text(pango_.get(), text_.data(), static_cast<int>(text_.size()));
        // A side of zero or less leaves that direction unlimited, here and in the fitting below.
        if (style.wraps && box.x > 0) pango_layout_set_width(pango_.get(), PangoUnits(box.x));
        Arrange();
        while (fontSize_ > kMinFontSize) {
            // The tighter side decides. Unwrapped text 250 wide in a box of 200 gives 0.8, so size
            // 40 becomes 40 * 0.8 * 0.99 = 31.68; wrapped text goes to 37.2 and is measured again.
            const float fit = std::min(box.x > 0 ? box.x / size_.x : 1, box.y > 0 ? box.y / size_.y : 1);
            if (fit >= 0.999f) break;
            // Wrapped text reflows as it shrinks, so it has to feel its way.
            fontSize_ = std::max(kMinFontSize, fontSize_ * (style.wraps ? 0.93f : fit * 0.99f));
            Arrange();
        }
    }

    Vec2 Size() const { return size_; }
    float FontSize() const { return fontSize_; }
    Rect Bounds() const override { return bounds_; }

    void Render(cairo_t* cairo) const override {
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        // A stroke lies half on either side of the edge and the letters cover the inner half, so
        // twice the width leaves the wanted outline showing.
        cairo_set_line_width(cairo, 2 * Scaled(style_.outlineWidth));
        // Painted from back to front: shadow, outline, letters, sprites.
        if (style_.shadow > 0) RenderSilhouette(cairo, Scaled(style_.shadow));
        if (style_.outlineWidth > 0) RenderSilhouette(cairo, 0);
        SetColor(cairo, style_.color);
        for (const Line& line : lines_) {
            cairo_move_to(cairo, line.origin.x, line.origin.y);
            pango_cairo_show_layout_line(cairo, line.pango);
        }
        // Has to follow the letters, since it strokes in their colour and changes the line width
        // that the silhouettes need.
        if (style_.bold && HasCyrillic(text_)) Embolden(cairo);
        for (const InlineSprite& each : sprites_) RenderSprite(cairo, each);
    }

    // Knows the first line only, as does CaretAt. Both count characters of the text after tags
    // were replaced, so an inline sprite is one.
    float CaretX(std::size_t index) const {
        int x = 0;
        // Behind the character before it: the end of the line itself would always count as its right end.
        const bool behind = index > 0;
        const auto offset = static_cast<int>(utf8::Prefix(text_, behind ? index - 1 : 0).size());
        pango_layout_line_index_to_x(lines_.front().pango, offset, behind, &x);
        return lines_.front().origin.x + Pixels(x);
    }

    std::size_t CaretAt(float x) const {
        int offset = 0;
        int trailing = 0;
        pango_layout_line_x_to_index(lines_.front().pango, PangoUnits(x - lines_.front().origin.x), &offset,
                                     &trailing);
        // Pango gives the byte where the character that was hit begins, and how many characters to
        // go on when its far half was hit. The far half of the third letter gives 2 + 1 = 3.
        return utf8::Length(std::string_view(text_).substr(0, offset)) + trailing;
    }

private:
    struct Line {
        // Owned by the Pango layout and good only until its font or attributes change, which is
        // why Arrange collects the lines anew.
        PangoLayoutLine* pango;
        Vec2 origin;  // The left end of its baseline.
        float width;
        // Relative to `origin`, so what rises above the baseline is negative.
        Rect ink;
    };

    // Style lengths are meant for the size asked for: an outline of 4 at size 40 becomes 3 when
    // the text shrinks to 30.
    float Scaled(float length) const { return length * fontSize_ / style_.size; }

    void Arrange() {
        ApplyFont();
        lines_.clear();
        size_ = {};
        // Lets the first line never clash.
        float inkAbove = -std::numeric_limits<float>::infinity();
        for (GSList* each = pango_layout_get_lines_readonly(pango_.get()); each; each = each->next) {
            auto* line = static_cast<PangoLayoutLine*>(each->data);
            PangoRectangle ink;
            PangoRectangle logical;
            pango_layout_line_get_extents(line, &ink, &logical);
            float baseline = size_.y + fontSize_ * (kLineHeight / 2 + kBaselineBelowMiddle);
            // At size 50, with ink above ending at 80 and this line's reaching up to 75, the clash
            // is 80 + 3 - 75 = 8.
            const float clash = inkAbove + fontSize_ * kLeastInkGap - (baseline + Pixels(ink.y));
            if (clash > 0) {
                baseline += clash;
                // The height grows by as much, so that the lines below move along.
                size_.y += clash;
            }
            inkAbove = baseline + Pixels(ink.y + ink.height);
            lines_.push_back(
                {line,
                 {0, baseline},
                 Pixels(logical.width),
                 {{Pixels(ink.x), Pixels(ink.y)}, {Pixels(ink.x + ink.width), Pixels(ink.y + ink.height)}}});
            size_ = {std::max(size_.x, lines_.back().width), size_.y + fontSize_ * kLineHeight};
        }
        // Has to wait for the last line, as the widest one sets the width to align within.
        AlignLines();
    }

    void AlignLines() {
        // The part of the spare width that goes to the left of a line: a value of 1 centres it, 2
        // pushes it to the right.
        const float share = static_cast<float>(style_.align) / 2;
        const float margin = Scaled(style_.outlineWidth + style_.shadow) + 2;
        // Starts from the measured size and only grows, for ink, outline or shadow that reaches
        // past it. Fitting goes by the size, so these do not shrink the text.
        bounds_ = {{}, size_};
        for (Line& line : lines_) {
            line.origin.x = (size_.x - line.width) * share;
            const Vec2 min = line.origin + line.ink.min - margin;
            const Vec2 max = line.origin + line.ink.max + margin;
            bounds_ = {{std::min(bounds_.min.x, min.x), std::min(bounds_.min.y, min.y)},
                       {std::max(bounds_.max.x, max.x), std::max(bounds_.max.y, max.y)}};
        }
    }

    void ApplyFont() {
        const std::unique_ptr<PangoFontDescription, Releaser<pango_font_description_free>> font(
            pango_font_description_new());
        pango_font_description_set_family_static(font.get(), FontFamilies().c_str());
        pango_font_description_set_weight(font.get(), style_.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        // Absolute sizes are in pixels, so the screen's resolution plays no part.
        pango_font_description_set_absolute_size(font.get(), PangoUnits(fontSize_));
        pango_layout_set_font_description(pango_.get(), font.get());

        const int side = PangoUnits(fontSize_ * kInlineSpriteSide);
        // Reaches one font size above the baseline and a quarter below: at size 40 from -40 to 10.
        // RenderSprite relies on the same square.
        const PangoRectangle square{0, -PangoUnits(fontSize_), side, side};
        const std::unique_ptr<PangoAttrList, Releaser<pango_attr_list_unref>> shapes(pango_attr_list_new());
        for (const InlineSprite& each : sprites_) {
            PangoAttribute* shape = pango_attr_shape_new(&square, &square);
            shape->start_index = each.offset;
            shape->end_index = each.offset + kObjectCharacter.size();
            // The list takes over the attribute, so it is not freed here.
            pango_attr_list_insert(shapes.get(), shape);
        }
        pango_layout_set_attributes(pango_.get(), shapes.get());
    }

    // Only adds to the current path; the caller strokes or fills it.
    void Trace(cairo_t* cairo, float drop) const {
        for (const Line& line : lines_) {
            cairo_move_to(cairo, line.origin.x, line.origin.y + drop);
            pango_cairo_layout_line_path(cairo, line.pango);
        }
    }

    /// Cyrillic comes from the second font, whose bold is far lighter than the first one's.
    void Embolden(cairo_t* cairo) const {
        Trace(cairo, 0);
        // Half of the stroke falls outside the letter, so each edge gains 0.02 font sizes, or 0.8
        // at size 40.
        cairo_set_line_width(cairo, fontSize_ * 0.04f);
        cairo_stroke(cairo);
    }

    void RenderSilhouette(cairo_t* cairo, float drop) const {
        Trace(cairo, drop);
        SetColor(cairo, style_.outline);
        // Keeps the path for the fill, which a plain stroke would have cleared.
        cairo_stroke_preserve(cairo);
        cairo_fill(cairo);
    }

    void RenderSprite(cairo_t* cairo, const InlineSprite& each) const {
        const Rect bounds = each.sprite.Bounds();
        // Also leaves out what would make the scale below divide by zero.
        if (bounds.IsEmpty()) return;
        int line = 0;
        int leading = 0;
        int trailing = 0;
        pango_layout_index_to_line_x(pango_.get(), static_cast<int>(each.offset), false, &line, &leading);
        pango_layout_index_to_line_x(pango_.get(), static_cast<int>(each.offset), true, &line, &trailing);
        // In right-to-left text the leading edge is the right one, so the smaller of the two is
        // the left.
        const Vec2 corner = lines_.at(line).origin + Vec2{Pixels(std::min(leading, trailing)), -fontSize_};
        // The longer side fills the square: 100 by 50 at size 40 is scaled by 0.5 to 50 by 25.
        const float scale = fontSize_ * kInlineSpriteSide / std::max(bounds.Size().x, bounds.Size().y);

        cairo_save(cairo);
        cairo_translate(cairo, corner.x, corner.y);
        cairo_scale(cairo, scale, scale);
        cairo_translate(cairo, -bounds.min.x, -bounds.min.y);
        cairo_rectangle(cairo, bounds.min.x, bounds.min.y, bounds.Size().x, bounds.Size().y);
        // A picture may paint beyond its bounds, as bitmaps do with their repeated borders.
        cairo_clip(cairo);
        each.sprite.Source()->Render(cairo);
        cairo_restore(cairo);
    }

    Owned<PangoLayout> pango_{pango_layout_new(Context())};
    // Has to stay declared before `sprites_`, whose initializer takes the tags out of it.
    std::string text_;
    std::vector<InlineSprite> sprites_;
    TextStyle style_;
    float fontSize_;
    std::vector<Line> lines_;
    Vec2 size_;
    Rect bounds_;
};

TextBlock::TextBlock(const std::string& text, const TextStyle& style, Vec2 box,
                     const std::vector<Sprite>& inlineSprites)
    : layout_(std::make_shared<Layout>(text, style, box, inlineSprites)) {}

Sprite TextBlock::AsSprite() const {
    // Shares the layout, so the sprite outlives the text block.
    return Sprite(layout_);
}

Vec2 TextBlock::Size() const {
    return layout_->Size();
}

float TextBlock::FontSize() const {
    return layout_->FontSize();
}

float TextBlock::CaretX(std::size_t index) const {
    return layout_->CaretX(index);
}

std::size_t TextBlock::CaretAt(float x) const {
    return layout_->CaretAt(x);
}

}  // namespace engine

// Fontconfig keeps its tables by offsets, not pointers, so the leak checker takes them for lost.
// NOLINTBEGIN(bugprone-reserved-identifier): the names the sanitizers look for.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
extern "C" const char* __lsan_default_options() {
    // Keeps the leak checker from listing the suppressions it has used.
    return "print_suppressions=0";
}

// Pango matches fonts on threads of its own, under GLib's locks, which ThreadSanitizer cannot see. Here, so
// that the app's processes that the tests start are quiet about them too.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libfontconfig.so\ncalled_from_lib:libglib-2.0.so\n";
}
// NOLINTEND(bugprone-reserved-identifier)
