#include "tankgame/sound/audio_fade_controller.h"

#include <algorithm>

#include "engine/base/clock.h"

namespace pellamora::Brastow {

engine::Routine AudioFadeController::FadeIn(engine::AudioSource& source, float fadeTime) {
    source.volume = 0;
    source.Play();
    while (source.volume < 1) {
        source.volume = std::min(1.0f, source.volume + 0.2f * engine::Time().Delta() / fadeTime);
        co_await engine::NextFrame{};
    }
}

engine::Routine AudioFadeController::FadeOut(engine::AudioSource& source, float fadeTime) {
    const float startVolume = source.volume;
    while (source.volume > 0) {
        source.volume = std::max(0.0f, source.volume - startVolume * engine::Time().Delta() / fadeTime);
        co_await engine::NextFrame{};
    }
    source.Stop();
    source.volume = startVolume;
}

}  // namespace pellamora::Brastow
