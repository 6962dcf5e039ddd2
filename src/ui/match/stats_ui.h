#pragma once

#include "core/prelude.h"
#include "engine/ui/text.h"

namespace pellamora {

/// The developer's frame-rate overlay. Template "StatsUi".
class StatsUi final : public Component {
public:
    Handle<Text> fpsText;
    Handle<Text> frameTimeText;
    /// The seconds that each average is taken over.
    float updateInterval = 0.5f;

protected:
    void OnCreate() override { previousTime_ = Time().RealNow(); }
    void OnUpdate() override;

private:
    int frameCount_ = 0;
    double previousTime_ = 0;
};

}  // namespace pellamora
