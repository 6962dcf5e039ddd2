#pragma once

#include "core/prelude.h"

namespace pellamora::Library {

/// Asks the store to show its review dialog. As a component it does so once, when it starts.
class InAppReview final : public Component {
public:
    static Routine RequestInAppReview();

protected:
    void OnStart() override { StartRoutine(RequestInAppReview()); }
};

}  // namespace pellamora::Library
