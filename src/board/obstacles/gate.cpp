#include "board/obstacles/gate.h"

#include "engine/animation/clip_player.h"

namespace pellamora {

Gate::Gate(ClipPlayer& gate) : gate_(gate) {}

void Gate::OnCreate() {
    instance = this;
    gate_->autoPlay = false;
    gate_->loopMode = ClipPlayer::LoopMode::Once;
    gate_->Stop(/*rewind=*/true);
}

void Gate::OpenGate() {
    // The next piece may set off before the gate has shut behind the last.
    swing_.Stop();
    swing_ = StartRoutine(OpenAndShut());
}

Routine Gate::OpenAndShut() {
    for (const auto way : {ClipPlayer::PlayMode::Forward, ClipPlayer::PlayMode::Backward}) {
        gate_->playMode = way;
        gate_->Resume(/*rewind=*/true);
        co_await WaitUntil([this] { return !gate_->IsPlaying(); });
    }
}

}  // namespace pellamora
