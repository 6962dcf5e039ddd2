#pragma once

#include "engine/audio/audio_clip.h"

namespace pellamora {

struct AudioData {
    const engine::AudioClip AudioClip;
};

/// The registry's audio interface. All sound goes through AudioManager instead.
class IAudioService {
public:
    virtual ~IAudioService() = default;
    virtual void PlayAudio(const AudioData& audioData) = 0;
};

class MusicService final : public IAudioService {
public:
    void PlayAudio(const AudioData&) override {}
};

}  // namespace pellamora
