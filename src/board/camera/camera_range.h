#pragma once

#include "core/prelude.h"

namespace pellamora {

/// A stretch of one axis.
struct Span {
    float min = 0;
    float max = 0;
};

/// Where the middle of a view may be, along one axis, for the view to stay on the board. A view that is
/// larger than the board is centred on it.
constexpr Span CameraRange(float boardCentre, float boardSize, float halfView) {
    const float play = std::max(0.0f, boardSize / 2 - halfView);
    return {boardCentre - play, boardCentre + play};
}

/// `range`, made wider where it must be for all of `content` to be brought into `window`: the part of the
/// view that nothing covers, measured from the view's middle.
constexpr Span Reaching(Span range, Span content, Span window) {
    return {std::min(range.min, content.min - window.min), std::max(range.max, content.max - window.max)};
}

}  // namespace pellamora
