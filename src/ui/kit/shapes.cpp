/*
 * Draws the faces of buttons, panels, ribbons and rings as SVG. Each public function returns a
 * lambda that holds copies of its colours and measures and makes a sprite for whatever size it is
 * called with. Inside, a Sketch collects the shapes as text and Finish wraps them into one
 * picture. Later shapes cover earlier ones, so shadows and outlines are added first.
 */
#include "ui/kit/shapes.h"

namespace pellamora::kit::shapes {
namespace {

constexpr float kOutline = 6;

/// Builds an SVG from rounded boxes, y down.
class Sketch {
public:
    explicit Sketch(Vec2 size) : size_(size) {}

    // Margins from the four edges, y down: for a size of 300 by 100, Inset(8, 16, 8, 0) runs from
    // (8, 16) to (292, 100).
    Rect Inset(float left, float top, float right, float bottom) const {
        return {{left, top}, size_ - Vec2{right, bottom}};
    }
    Rect Inset(float margin) const { return Inset(margin, margin, margin, margin); }

    Sketch& Box(const Rect& rect, float radius, Color fill) {
        return BoxWith(rect, radius, fmt::format(R"(fill="{}" fill-opacity="{}")", fill.Css(), fill.a));
    }

    Sketch& Box(const Rect& rect, float radius, Color top, Color bottom) {
        // The text's length so far serves as the gradient's id. The text grows with every
        // gradient, so no id repeats within one sketch.
        const std::size_t id = body_.size();
        body_ +=
            fmt::format(R"(<linearGradient id="g{}" x2="0" y2="1"><stop stop-color="{}" stop-opacity="{}"/>)"
                        R"(<stop offset="1" stop-color="{}" stop-opacity="{}"/></linearGradient>)",
                        id, top.Css(), top.a, bottom.Css(), bottom.a);
        return BoxWith(rect, radius, fmt::format("fill=\"url(#g{})\"", id));
    }

    Sketch& BoxWith(const Rect& rect, float radius, std::string_view paint) {
        // On a small size the margins can use up the whole rectangle, and then nothing is drawn.
        if (rect.IsEmpty()) return *this;
        const Vec2 size = rect.Size();
        // The radius is held between 0 and half the shorter side: 64 on a box of 200 by 60 becomes
        // 30, and a negative one, left after subtracting a margin, becomes 0.
        return Add(fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" {}/>)", rect.min.x,
                               rect.min.y, size.x, size.y,
                               std::max(0.0f, std::min({radius, size.x / 2, size.y / 2})), paint));
    }

    Sketch& Add(std::string_view svg) {
        body_ += svg;
        return *this;
    }

    Sprite Finish() const {
        return Sprite::FromSvg(
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)",
                        std::ceil(size_.x), std::ceil(size_.y), body_));
    }

private:
    Vec2 size_;
    std::string body_;
};

void AddGlossyFace(Sketch& sketch, const Rect& rect, float radius, const Hue& hue) {
    const Rect inner{rect.min + kOutline, rect.max - kOutline};
    // Capped at half the height, so that a very large radius does not squeeze the sheen. For a
    // face of 300 by 120 with radius 40, the sheen is inset by 16.8 and runs from y 12 to about
    // 51.
    const float rounding = std::min(radius, rect.Size().y / 2);
    const float sheenInset = 8 + rounding * 0.22f;
    const Rect sheen{inner.min + Vec2{sheenInset, 6},
                     {inner.max.x - sheenInset, inner.min.y + std::min(inner.Size().y * 0.42f, 70.0f)}};
    sketch.Box(rect, radius, hue.outline)
        .Box(inner, radius - kOutline, hue.light, hue.dark)
        .Box({inner.min + Vec2{2, 5}, inner.max - Vec2{2, 7}}, radius - kOutline,
             hue.light.MixedWith(hue.main, 0.45f), hue.main)
        .Box(sheen, radius - 14, kWhite.WithAlpha(0.42f), kWhite.WithAlpha(0.04f));
}

}  // namespace

Composer ButtonFace(Hue hue, float radius) {
    return [=](Vec2 size) {
        Sketch sketch(size);
        AddGlossyFace(sketch, sketch.Inset(0), radius, hue);
        return sketch.Finish();
    };
}

Composer ButtonBase(Hue hue, float radius) {
    return [=](Vec2 size) {
        constexpr float kShadow = 8;
        Sketch sketch(size);
        // The shadow reaches the bottom edge while the body stops 8 above it, which leaves a strip
        // of shadow below.
        return sketch.Box(sketch.Inset(4, kShadow, 4, 0), radius, kNight.outline.WithAlpha(0.25f))
            .Box(sketch.Inset(0, 0, 0, kShadow), radius, hue.outline)
            .Box(sketch.Inset(kOutline, kOutline, kOutline, kOutline + kShadow), radius - kOutline,
                 hue.dark.MixedWith(hue.outline, 0.25f))
            .Finish();
    };
}

Composer Panel(Hue frame) {
    return [=](Vec2 size) {
        Sketch sketch(size);
        // The bottom margins grow from 12 to 18 to 30, so a band of the frame's dark tone shows
        // under its face. On the paper the dark tone shows at the top instead, between 26 and 35,
        // and makes it look sunk.
        return sketch.Box(sketch.Inset(8, 16, 8, 0), 64, kNight.outline.WithAlpha(0.28f))
            .Box(sketch.Inset(0, 0, 0, 12), 64, frame.outline)
            .Box(sketch.Inset(6, 6, 6, 18), 58, frame.dark)
            .Box(sketch.Inset(6, 6, 6, 30), 58, frame.light, frame.main)
            .Box(sketch.Inset(22, 22, 22, 44), 44, frame.outline.WithAlpha(0.55f))
            .Box(sketch.Inset(26, 26, 26, 48), 40, kCream.dark)
            .Box(sketch.Inset(26, 35, 26, 48), 40, kCream.light, kCream.main)
            .Finish();
    };
}

Composer Plate(Hue hue, float radius) {
    return [=](Vec2 size) {
        Sketch sketch(size);
        // The light face ends 12 above the bottom and the dark one 5, so 7 of dark shows below,
        // like a raised edge.
        return sketch.Box(sketch.Inset(0), radius, hue.outline)
            .Box(sketch.Inset(5), radius - 5, hue.dark)
            .Box(sketch.Inset(5, 5, 5, 12), radius - 5, hue.light, hue.main)
            .Finish();
    };
}

Composer Well(Hue hue, float radius) {
    return [=](Vec2 size) {
        Sketch sketch(size);
        // The reverse of Plate: the dark band, 8 high, lies along the top, as if the shape were
        // hollow.
        return sketch.Box(sketch.Inset(0), radius, hue.outline)
            .Box(sketch.Inset(5), radius - 5, hue.dark)
            .Box(sketch.Inset(5, 13, 5, 5), radius - 5, hue.main.MixedWith(hue.light, 0.6f), hue.light)
            .Finish();
    };
}

Composer Ribbon(Hue hue) {
    return [=](Vec2 size) {
        // For 760 by 130, drop is 26 and reach 62.4. The face spans x 62.4 to 697.6 and ends at y
        // 104; the left tail runs to x 106, so its inner end is hidden under the face.
        const float drop = size.y * 0.2f;
        const float reach = size.y * 0.48f;
        const std::string tail = fmt::format(
            R"(<path d="M{0} {1}H5L{2} {3}L5 {4}H{0}Z" fill="{5}" stroke="{6}" stroke-width="{7}" stroke-linejoin="round"/>)",
            reach * 1.7f, drop + 10, reach * 0.55f, (size.y + drop + 5) / 2, size.y - 5, hue.dark.Css(),
            hue.outline.Css(), kOutline);
        Sketch sketch(size);
        // The matrix turns x into size.x - x, which makes the right tail from the left one.
        sketch.Add(tail).Add(fmt::format("<g transform=\"matrix(-1 0 0 1 {} 0)\">{}</g>", size.x, tail));
        AddGlossyFace(sketch, sketch.Inset(reach, 0, reach, drop), 28, hue);
        return sketch.Finish();
    };
}

Composer Ring(Color color, float radius, float width) {
    return [=](Vec2 size) {
        Sketch sketch(size);
        const std::string paint =
            fmt::format(R"(fill="none" stroke="{}" stroke-width="{}")", color.Css(), width);
        // A stroke lies half on each side of its path, so the inset of width / 2 keeps its outer
        // half inside the picture.
        return sketch.BoxWith(sketch.Inset(width / 2), radius, paint).Finish();
    };
}

}  // namespace pellamora::kit::shapes
