#pragma once

#include <vector>

#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays a clip, and one-shots over it. It keeps time by the engine's real-time clock, so sounds have their
/// lengths with no sound card too. Disabling it stops them.
class AudioSource final : public Component {
public:
    explicit AudioSource(AudioClip sound = {}) : clip(std::move(sound)) {}

    AudioClip clip;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    float volume = 1;

    /// From the start, even if it was playing.
    void Play() { PlayFrom(0); }
    void PlayOneShot(const AudioClip& sound);
    /// The one-shots too.
    void Stop();
    bool IsPlaying() const;
    /// The name of the clip or one-shot started last, while it sounds.
    std::string_view NowPlaying() const;

    /// Seconds into the clip.
    float PlaybackTime() const;
    /// Has an effect only while the clip is playing.
    void SetPlaybackTime(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnLateUpdate() override;

private:
    struct Playing {
        AudioClip clip;
        bool isOneShot;
        double startedAt;
        std::shared_ptr<Mixer::Voice> voice;
    };

    void PlayFrom(float seconds);
    void Begin(const AudioClip& sound, bool isOneShot, float fromSeconds);
    bool IsOver(const Playing& playing, double margin = 0) const;
    const Playing* MainClip() const;
    float Gain() const { return mute ? 0 : volume; }

    std::vector<Playing> playing_;
};

}  // namespace engine
