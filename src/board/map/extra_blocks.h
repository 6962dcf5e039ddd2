#pragma once

#include "core/prelude.h"

namespace pellamora {

/// Marks a cell that a piece enters only after walking the cells of a detour.
class ExtraBlocks final : public Component {
public:
    static constexpr std::string_view kTag = "extrablock";

    ExtraBlocks(int nextExtraBlock, int lastExtraBlock)
        : NextExtraBlock(nextExtraBlock), LastExtraBlock(lastExtraBlock) {}

    const int NextExtraBlock;
    const int LastExtraBlock;

protected:
    void OnCreate() override { Object().tag = kTag; }
};

}  // namespace pellamora
