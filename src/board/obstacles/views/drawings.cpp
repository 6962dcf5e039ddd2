/*
 * Builds SVG documents as text for snakes, ladders and cables. World points become pixels with y
 * turned down, helpers write paths and references from them, and Frame wraps the result in a
 * document and reports its centre in world units. For snakes and ladders the caller's kit has to
 * define the shapes that Use names: "mark", or "rung", "rail", "cap" and "trim".
 */
#include "board/obstacles/views/drawings.h"

#include <vector>

#include <fmt/format.h>

namespace pellamora {

using engine::Vec2;

namespace {

// Lengths below are design pixels.
constexpr float kPixelsPerUnit = 100;
// Left free on every side of the points. A ladder passes only its foot and top to Frame, so its
// rails, caps and shadow have to fit in here.
constexpr float kMargin = 52;
constexpr Vec2 kShadowOffset{6, 8};
constexpr auto kShadow = R"(fill="#1a1030" opacity=".24")";

// The body width that corresponds to a mark at scale 1.
constexpr float kKitSnakeWidth = 40;
constexpr float kRailSegment = 40;
constexpr float kRailOffset = 21;
constexpr float kRungSpacing = 34;

Vec2 ToPixels(Vec2 world) {
    return Vec2(world.x, -world.y) * kPixelsPerUnit;
}

std::vector<Vec2> PixelsAlong(const Curve& curve) {
    // A curve 2 units long gets 32 steps and so 33 points, both ends included. The 8 keeps very
    // short curves from having too few.
    const int steps = 8 + static_cast<int>(curve.Length() * 12);
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) points.push_back(ToPixels(curve.At(static_cast<float>(i) / steps)));
    return points;
}

std::string PathData(const std::vector<Vec2>& points, Vec2 offset = {}) {
    // After the first pair SVG reads further pairs as straight lines. The path is left open;
    // callers add "Z" to close it.
    std::string data = "M";
    for (const Vec2& point : points)
        data += fmt::format(" {:.1f} {:.1f}", point.x + offset.x, point.y + offset.y);
    return data;
}

/// The document around `content`, just large enough for what is drawn near `points`.
Drawing Frame(const std::vector<Vec2>& points, std::string_view kit, std::string_view content) {
    // Starts from the first point, so `points` must not be empty.
    engine::Rect box{points.front(), points.front()};
    for (const Vec2& p : points) {
        box = {{std::min(box.min.x, p.x), std::min(box.min.y, p.y)},
               {std::max(box.max.x, p.x), std::max(box.max.y, p.y)}};
    }
    const Vec2 size{std::ceil(box.Size().x + 2 * kMargin), std::ceil(box.Size().y + 2 * kMargin)};
    // Moves the centre of the box to the centre of the picture. For x from 100 to 300 the width is
    // 304 and the shift 152 - 200 = -48, which puts the leftmost point at 52, the margin.
    const Vec2 shift = size / 2.0f - box.Centre();
    return {
        fmt::format(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}")svg"
            R"svg( stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round">)svg"
            R"svg(<defs>{2}</defs><g transform="translate({3:.1f} {4:.1f})">{5}</g></svg>)svg",
            size.x, size.y, kit, shift.x, shift.y, content),
        Vec2(box.Centre().x, -box.Centre().y) / kPixelsPerUnit};
}

std::string Use(std::string_view id, Vec2 at, float degrees = 0, Vec2 scale = {1, 1}) {
    // SVG applies the list from right to left: the shape is scaled, then turned about its own
    // origin, then moved into place.
    return fmt::format(
        R"svg(<use href="#{}" transform="translate({:.1f} {:.1f}) rotate({:.1f}) scale({:.3f} {:.3f})"/>)svg",
        id, at.x, at.y, degrees, scale.x, scale.y);
}

/// Down one side and back up the other, `share` of the snake's full width apart.
std::vector<Vec2> SnakeOutline(const Curve& spine, float share) {
    const std::vector<Vec2> middle = PixelsAlong(spine);
    std::vector<Vec2> outline(2 * middle.size());
    for (size_t i = 0; i < middle.size(); ++i) {
        // PixelsAlong spaces its points evenly by length, so this is the fraction at which point i
        // was taken.
        const float along = static_cast<float>(i) / static_cast<float>(middle.size() - 1);
        const float heading = engine::Radians(spine.HeadingAt(along));
        const Vec2 side =
            ToPixels(Vec2(-std::sin(heading), std::cos(heading)) * (SnakeWidthAt(along) * share / 2));
        // One side fills the list from the front and the other from the back, so the outline runs
        // head to tail and returns, without crossing itself where the tail ends.
        outline[i] = middle[i] + side;
        outline[outline.size() - 1 - i] = middle[i] - side;
    }
    return outline;
}

/// The marks shrink and close up as the body tapers.
std::string SnakeMarks(const Curve& spine) {
    std::string marks;
    for (float distance = 0.3f; distance < spine.Length();) {
        const float along = distance / spine.Length();
        // The lower limit also keeps the loop moving: near the tip, where the body is only 0.02
        // wide, each step is still 0.154.
        const float width = std::max(SnakeWidthAt(along), 0.14f);
        // The heading is negated because SVG turns clockwise for positive angles. A width of 0.3
        // gives a scale of 0.3 * 100 / 40 = 0.75.
        marks += Use("mark", ToPixels(spine.At(along)), -spine.HeadingAt(along),
                     Vec2(width * kPixelsPerUnit / kKitSnakeWidth));
        distance += width * 1.1f;
    }
    return marks;
}

/// Calls `place` with the height of each rung, negative since SVG's y points down.
template <class Place>
void ForEachRung(float length, Place place) {
    // A length of 340 gives 10 rungs, the first at -17 and the last at -323, half a gap from
    // either end.
    const int count = std::max(2, static_cast<int>(std::round(length / kRungSpacing)));
    for (int i = 0; i < count; ++i)
        place(i, -length * (static_cast<float>(i) + 0.5f) / static_cast<float>(count));
}

std::string LadderShadow(float length) {
    // All parts go into one path, so the half-transparent fill does not darken where rungs cross
    // rails. They are drawn in the same direction, which keeps the overlaps filled.
    std::string data;
    for (const float x : {-kRailOffset, kRailOffset})
        data += fmt::format("M{} 0v{:.1f}h12V0Z", x - 6, -length);
    ForEachRung(length, [&](int, float y) { data += fmt::format("M-21 {:.1f}v-8h42v8Z", y + 4); });
    return fmt::format(R"(<path d="{}" {}/>)", data, kShadow);
}

std::string LadderParts(float length) {
    std::string parts;
    ForEachRung(length, [&](int, float y) { parts += Use("rung", {0, y}); });
    const int segments = std::max(1, static_cast<int>(std::round(length / kRailSegment)));
    // Whole pieces are stretched to fit: a length of 300 gives 8 pieces of 37.5, each scaled by
    // 0.9375 in y.
    const float segment = length / static_cast<float>(segments);
    for (const float x : {-kRailOffset, kRailOffset}) {
        for (int i = 1; i <= segments; ++i) {
            parts += Use("rail", {x, -segment * static_cast<float>(i)}, 0, {1, segment / kRailSegment});
        }
        parts += Use("cap", {x, 0}) + Use("cap", {x, -length});
    }
    // Trims sit on rungs 1, 4, 7 and so on, on the right for odd rungs and the left for even ones,
    // where the negative scale mirrors them. They come last because SVG paints later elements on
    // top.
    ForEachRung(length, [&](int index, float y) {
        const float side = index % 2 == 0 ? -1.0f : 1.0f;
        if (index % 3 == 1) parts += Use("trim", {side * kRailOffset, y}, 0, {side, 1});
    });
    return parts;
}

}  // namespace

float SnakeWidthAt(float fraction) {
    const float neck = engine::Lerp(0.82f, 1.0f, engine::Clamp01(fraction / 0.2f));
    // About 0.31 at the head, 0.37 a fifth of the way along and 0.02 at the tip. The high power
    // keeps the body wide for long: halfway it still measures about 0.34.
    return 0.02f + 0.35f * neck * (1 - std::pow(engine::Clamp01(fraction), 3.4f));
}

Drawing DrawSnakeBody(const Curve& spine, std::string_view kit) {
    const std::vector<Vec2> outline = SnakeOutline(spine, 1);
    // Closed here because the text serves as clip, fill, line and the first half of the shade.
    // With the even-odd rule the shade skips what body and shifted copy share, and the clip
    // removes what the copy adds outside the body.
    const std::string body = PathData(outline) + "Z";
    // Light comes from the top left: what the body, moved that way, leaves uncovered is in shade.
    return Frame(
        outline, kit,
        fmt::format(R"svg(<path d="{shadow}Z" {shade}/><clipPath id="body"><path d="{body}"/></clipPath>)svg"
                    R"svg(<path class="skin" d="{body}"/><g clip-path="url(#body)">{marks})svg"
                    R"svg(<path d="{body}{lit}Z" fill-rule="evenodd" {shade}/>)svg"
                    R"svg(<path d="{shine}Z" fill="#fff" opacity=".35"/></g>)svg"
                    R"svg(<path class="skin-line" d="{body}" fill="none" stroke-width="3"/>)svg",
                    fmt::arg("shadow", PathData(outline, kShadowOffset)), fmt::arg("shade", kShadow),
                    fmt::arg("body", body), fmt::arg("marks", SnakeMarks(spine)),
                    fmt::arg("lit", PathData(outline, {-6, -6})),
                    fmt::arg("shine", PathData(SnakeOutline(spine, 0.16f), {-7, -7}))));
}

Drawing DrawLadder(Vec2 foot, Vec2 top, std::string_view kit) {
    const Vec2 base = ToPixels(foot);
    const Vec2 way = ToPixels(top) - base;
    // The parts are built upright, from 0 to -length, and turned here. Straight up is 0 degrees; a
    // top as far to the right as it is high gives 45, clockwise.
    const auto standing = [&](Vec2 at, const std::string& parts) {
        return fmt::format(R"svg(<g transform="translate({:.1f} {:.1f}) rotate({:.2f})">{}</g>)svg", at.x,
                           at.y, engine::Degrees(std::atan2(way.x, -way.y)), parts);
    };
    const float length = engine::Length(way);
    // The shadow's offset is added before the turn is applied about the foot, so it falls the same
    // way however the ladder leans.
    return Frame({base, base + way}, kit,
                 standing(base + kShadowOffset, LadderShadow(length)) + standing(base, LadderParts(length)));
}

Drawing DrawCable(const Curve& cable) {
    const std::vector<Vec2> points = PixelsAlong(cable);
    // One path is stroked twice, a light dashed line over a wider dark one. The light line sets no
    // width and inherits 2.5 from the document; no kit shapes are used.
    return Frame(points, "",
                 fmt::format(R"(<path d="{0}" fill="none" stroke="#22284a" stroke-width="6"/>)"
                             R"(<path d="{0}" fill="none" stroke="#dfe6ff" stroke-dasharray="5 7"/>)",
                             PathData(points)));
}

}  // namespace pellamora
