/*
 * Averages over more than updateInterval seconds: 30 frames in 0.6 s show as 50.00 FPS and a frame
 * time of 0.0200 s.
 */
#include "ui/match/stats_ui.h"

namespace pellamora {

void StatsUi::OnUpdate() {
    ++frameCount_;
    const double elapsed = Time().RealNow() - previousTime_;
    if (elapsed <= updateInterval) return;
    const double fps = std::exchange(frameCount_, 0) / elapsed;
    fpsText->text = fmt::format("Avg FPS - {:.2f}", fps);
    frameTimeText->text = fmt::format("Avg Frame Time - {:.4f}", 1 / fps);
    previousTime_ = Time().RealNow();
}

}  // namespace pellamora
