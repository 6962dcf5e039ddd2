// The sounds of the gameplay scene.
#pragma once

#include "core/prelude.h"
#include "engine/audio/audio_source.h"

namespace pellamora::Brastow {

// Effects by name. Each cuts the one before it; only "victory" has a source of its own.
class SFXController : public Component {
public:
    static inline Handle<AudioSource> effectsSource;
    static inline Handle<AudioSource> victorySource;

    static void PlaySound(std::string_view source);
    static void StopSound();

private:
    void OnCreate() override;
};

// The surf round the island, under the game music.
class GameBgSoundController : public Component {
public:
    static inline Handle<AudioSource> audioSource;

private:
    void OnStart() override;
};

// The jingle at the podium, and the home music's return.
class VictorySoundController : public Component {
public:
    static inline Handle<AudioSource> audioSource;

    static void StopAudio();

private:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace pellamora::Brastow
