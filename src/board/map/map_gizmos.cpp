/*
 * Draws red marks over a board from the data of the Map, which must be on the same object. The
 * data is read again at each draw, so the marks follow a centre that moves during the match.
 */
#include "board/map/map_gizmos.h"

#include <array>

#include "board/map/map.h"
#include "engine/render/painter.h"

namespace pellamora {
namespace {

constexpr Color kRed = Color::Hex(0xff0000);
constexpr float kDotRadius = 0.1f;
constexpr float kLineWidth = 0.06f;

void DrawDot(Painter& painter, const Placement& at, Vec2 centre) {
    std::array<Vec2, 12> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        // The twelve corners lie 30 degrees apart, which is round enough at this size.
        const float angle = Radians(360.0f * static_cast<float>(i) / corners.size());
        corners[i] = centre + Vec2(std::cos(angle), std::sin(angle)) * kDotRadius;
    }
    painter.Fill(corners, at.toScreen, kRed);
}

}  // namespace

void BlockDebug::Draw(Painter& painter, const Placement& at) {
    const MapData& data = Object().Get<Map>()->MapData;
    // A temporary cell, built just to compute its slots. The index is clamped: with a MapSize of
    // 120, 500 shows cell 120 and -3 shows cell 0.
    const SNLBlock block(std::clamp(debugBlockIndex, 0, data.MapSize), data);
    const BlockMeta& m = block.BlockMeta();
    for (const Vec3& point :
         {m.Center, m.FrontRight, m.FrontLeft, m.BackLeft, m.BackRight, m.Front, m.Back, m.Left, m.Right}) {
        DrawDot(painter, at, Vec2(point));
    }
}

void MapBoundsDebug::Draw(Painter& painter, const Placement& at) {
    const MapData& data = Object().Get<Map>()->MapData;
    const Rect bounds = Rect::Around(data.MapCenter, data.WorldSize);
    // Each share gives one line across and one upwards: the two edges and the middle. A width of
    // 10 around 0 puts the upright ones at -5, 0 and 5.
    for (const float share : {0.0f, 0.5f, 1.0f}) {
        painter.Fill(Rect::Around(bounds.At({0.5f, share}), {data.WorldSize.x, kLineWidth}), at.toScreen,
                     kRed);
        painter.Fill(Rect::Around(bounds.At({share, 0.5f}), {kLineWidth, data.WorldSize.y}), at.toScreen,
                     kRed);
    }
    DrawDot(painter, at, data.MapCenter);
}

}  // namespace pellamora
