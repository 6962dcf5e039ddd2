#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace engine {

/// Pixels as 0xAARRGGBB, premultiplied, in rows of `pixelsPerRow`.
struct PixelRows {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pixelsPerRow = 0;
};

/// Blends `source` over the opaque `target` within `area`, at `alpha`: each target pixel takes the source
/// filtered bilinearly at the point that `targetToSource` maps its centre to, as the compositor does for a
/// turned picture, to within a level of a channel. It skips what the source leaves empty, which the
/// compositor does not, and so costs a fraction of it.
void BlendFiltered(const PixelRows& source, const PixelRows& target, const Affine& targetToSource,
                   const Rect& area, float alpha);

}  // namespace engine
