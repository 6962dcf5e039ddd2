#pragma once

#include "core/prelude.h"
#include "engine/audio/audio_source.h"

namespace pellamora::Brastow {

// Volume fades, as routines for the caller to run.
class AudioFadeController {
public:
    // Plays from silence, and reaches full volume after five times `fadeTime`.
    static Routine FadeIn(AudioSource& source, float fadeTime);
    // Stops after `fadeTime`, and leaves the volume as it was for the next play.
    static Routine FadeOut(AudioSource& source, float fadeTime);
};

}  // namespace pellamora::Brastow
