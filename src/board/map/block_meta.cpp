/*
 * Works out the points of a cell on which pieces stand, as a diamond about its centre.
 */
#include "board/map/block_meta.h"

namespace pellamora {

using engine::Vec2;
using engine::Vec3;

BlockMeta MeasureBlock(Vec3 position, Vec2 size, Vec2 centerOffset, Vec2 posOffset) {
    BlockMeta meta{.Center = {Vec2(position) - centerOffset, 0}, .Size = size, .Position = position};
    // The offset's x is used vertically and its y horizontally. With a centre of (0, 0) and
    // offsets (0.3, 0.5), FrontRight is (0, 0.3), FrontLeft is (-0.5, 0) and Front, halfway
    // between, is (-0.25, 0.15).
    meta.FrontRight = meta.Center + Vec3(0, posOffset.x, 0);
    meta.FrontLeft = meta.Center + Vec3(-posOffset.y, 0, 0);
    // Both back corners have a z of -1, so Left and Right, each half front and half back, end up
    // at -0.5.
    meta.BackLeft = meta.Center + Vec3(0, -posOffset.x, -1);
    meta.BackRight = meta.Center + Vec3(posOffset.y, 0, -1);
    meta.Front = (meta.FrontRight + meta.FrontLeft) / 2.0f;
    meta.Back = (meta.BackLeft + meta.BackRight) / 2.0f;
    meta.Left = (meta.FrontLeft + meta.BackLeft) / 2.0f;
    meta.Right = (meta.FrontRight + meta.BackRight) / 2.0f;
    return meta;
}

std::vector<Vec3> SlotsFor(const BlockMeta& meta, int occupants) {
    switch (occupants) {
        case 0: return {};
        case 1: return {meta.Center};
        case 2: return {meta.Front, meta.Back};
        case 3: return {meta.FrontRight, meta.FrontLeft, meta.BackRight};
        default: return {meta.FrontRight, meta.FrontLeft, meta.BackRight, meta.BackLeft};
    }
}

}  // namespace pellamora
