/*
 * Each fade moves the volume a little per frame, scaled by the frame's length, so its duration
 * does not depend on the frame rate.
 */
#include "tankgame/sound/audio_fade_controller.h"

#include <algorithm>

namespace pellamora::Brastow {

Routine AudioFadeController::FadeIn(AudioSource& source, float fadeTime) {
    source.volume = 0;
    source.Play();
    while (source.volume < 1) {
        source.volume = std::min(1.0f, source.volume + 0.2f * Time().Delta() / fadeTime);
        co_await NextFrame{};
    }
}

Routine AudioFadeController::FadeOut(AudioSource& source, float fadeTime) {
    const float startVolume = source.volume;
    while (source.volume > 0) {
        source.volume = std::max(0.0f, source.volume - startVolume * Time().Delta() / fadeTime);
        co_await NextFrame{};
    }
    source.Stop();
    // Restored after the stop, so that the old volume is not heard again.
    source.volume = startVolume;
}

}  // namespace pellamora::Brastow
