/*
 * Keeps a list of started sounds and judges by the real-time clock and clip lengths, not by the
 * mixer, which of them still sound. OnLateUpdate passes volume, mute and loop on to the mixer's
 * voices and drops the sounds that are over.
 */
#include "engine/audio/audio_source.h"

#include <ranges>

#include "engine/base/clock.h"
#include "engine/base/math.h"

namespace engine {

void AudioSource::PlayFrom(float seconds) {
    // Kept until its successor has started, so that the mixer does not free and decode a tune again.
    const std::vector<Playing> replaced = playing_;
    std::erase_if(playing_, [](const Playing& playing) { return !playing.isOneShot; });
    Begin(clip, /*isOneShot=*/false, seconds);
}

void AudioSource::PlayOneShot(const AudioClip& sound) {
    Begin(sound, /*isOneShot=*/true, 0);
}

void AudioSource::Begin(const AudioClip& sound, bool isOneShot, float fromSeconds) {
    if (!sound) return;
    // The start is set back by the part skipped: starting 2 seconds in at time 10 records 8.
    playing_.push_back({sound, isOneShot, Time().RealNow() - fromSeconds,
                        Mixer::Current().Start(sound, fromSeconds, Gain(), loop && !isOneShot)});
}

void AudioSource::Stop() {
    playing_.clear();
}

bool AudioSource::IsOver(const Playing& playing, double margin) const {
    if (loop && !playing.isOneShot) return false;
    return Time().RealNow() - playing.startedAt >= playing.clip.Length() + margin;
}

bool AudioSource::IsPlaying() const {
    return !NowPlaying().empty();
}

std::string_view AudioSource::NowPlaying() const {
    // New sounds go to the end, so the latest is met first.
    for (const auto& playing : std::ranges::reverse_view(playing_)) {
        if (!IsOver(playing)) return playing.clip.Name();
    }
    return {};
}

const AudioSource::Playing* AudioSource::MainClip() const {
    for (const Playing& playing : playing_) {
        if (!playing.isOneShot && !IsOver(playing)) return &playing;
    }
    return nullptr;
}

float AudioSource::PlaybackTime() const {
    const Playing* playing = MainClip();
    // Wraps for loops: 9 seconds after the start, a clip of 4 seconds is at 1.
    return playing
               ? static_cast<float>(std::fmod(Time().RealNow() - playing->startedAt, playing->clip.Length()))
               : 0;
}

void AudioSource::SetPlaybackTime(float seconds) {
    if (MainClip()) PlayFrom(std::clamp(seconds, 0.0f, clip.Length()));
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnLateUpdate() {
    if (playing_.empty()) return;
    // The sound card runs a little behind the clock.
    constexpr double kLatencySeconds = 0.3;
    // A sound of 2 seconds stops counting as playing at 2, but keeps its voice until 2.3 so that
    // its end is heard.
    std::erase_if(playing_, [this](const Playing& playing) { return IsOver(playing, kLatencySeconds); });
    for (const Playing& playing : playing_) {
        playing.voice->gain = Gain();
        playing.voice->loops = loop && !playing.isOneShot;
    }
}

}  // namespace engine
