/*
 * Replaces the corners of a line with short curves, then sets down places at equal distances along
 * the result. The curves are themselves many short straight pieces, so length and position come
 * from simple sums over them. The points given must not be empty, as the first and last are read
 * directly.
 */
#include "board/map/board_path.h"

namespace pellamora {
namespace {

using engine::Length;
using engine::Lerp;
using engine::Vec2;

constexpr int kStepsPerCorner = 12;

/// Stops half way, where the rounding of the neighbour may begin.
Vec2 Towards(Vec2 corner, Vec2 neighbour, float distance) {
    // With a distance of 3, a neighbour 10 away gives a share of 0.3 and one 4 away gives 0.5. Two
    // equal points also take the 0.5, which avoids a division by zero.
    const float length = Length(neighbour - corner);
    return Lerp(corner, neighbour, length > 2 * distance ? distance / length : 0.5f);
}

std::vector<Vec2> Rounded(const std::vector<Vec2>& through, float rounding) {
    std::vector<Vec2> line{through.front()};
    for (size_t i = 1; i + 1 < through.size(); ++i) {
        const Vec2& corner = through[i];
        const Vec2 entry = Towards(corner, through[i - 1], rounding);
        const Vec2 exit = Towards(corner, through[i + 1], rounding);
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            const float t = static_cast<float>(step) / kStepsPerCorner;
            // A quadratic curve that the corner pulls on without being touched: t = 0 gives
            // `entry`, t = 1 gives `exit`, and t = 0.5 mixes a quarter of each with half of the
            // corner.
            line.push_back(Lerp(Lerp(entry, corner, t), Lerp(corner, exit, t), t));
        }
    }
    line.push_back(through.back());
    return line;
}

float LengthOf(const std::vector<Vec2>& line) {
    float length = 0;
    for (size_t i = 1; i < line.size(); ++i) length += Length(line[i] - line[i - 1]);
    return length;
}

Vec2 PointAt(const std::vector<Vec2>& line, float distance) {
    for (size_t i = 1; i < line.size(); ++i) {
        const float piece = Length(line[i] - line[i - 1]);
        // The strict comparison passes over pieces of no length, so `piece` is never zero here. A
        // distance that rounding has pushed past the end falls out of the loop and gives the last
        // point.
        if (distance < piece) return Lerp(line[i - 1], line[i], distance / piece);
        distance -= piece;
    }
    return line.back();
}

}  // namespace

std::vector<Vec2> SpreadAlong(const std::vector<Vec2>& through, float rounding, int count) {
    const std::vector<Vec2> line = Rounded(through, rounding);
    // There is one gap fewer than places: 5 places on a length of 20 lie 5 apart. A single place
    // lands on the start.
    const float spacing = LengthOf(line) / static_cast<float>(std::max(count - 1, 1));
    std::vector<Vec2> places;
    for (int i = 0; i < count; ++i) {
        Vec2 place = PointAt(line, spacing * static_cast<float>(i));
        // Pieces turn their backs on any step that rises, so a level row must stay exactly level.
        place.y = std::round(place.y * 100) / 100;
        places.push_back(place);
    }
    return places;
}

}  // namespace pellamora
