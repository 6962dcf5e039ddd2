/*
 * Loads the tables of sounds, gives each sound a source of its own, and plays, stops, mutes and
 * fades them. Calls that name a sound go through SourceOf, so an unknown name costs a warning and
 * nothing else. Changing the music is a chain of routines: ChangeBgMusic starts the fades through
 * StopMusic, waits until one of them clears musicFading_, and then starts the new tune. The mute
 * switches work apart from this and leave muted sources running.
 */
#include "ui/audio/audio_manager.h"

#include "core/locator.h"
#include "engine/storage/data_node.h"
#include "engine/storage/preferences.h"

namespace pellamora {
namespace {

constexpr std::string_view kTurnOn = "turnon";
constexpr std::string_view kTurnOff = "turnoff";
constexpr float kFadeIntoMatchSeconds = 1.5f;
constexpr float kFadeIntoMenuSeconds = 0.01f;

// Group names must stand in the order of SoundType, whose values index the tables: "PlayerSounds"
// is at 2, as is its enumerator. Sources stay unset until OnCreate.
AudioManager::Tables LoadTables() {
    constexpr std::array kGroups{"BgMusics", "ButtonClickSounds", "PlayerSounds", "ObstacleSounds",
                                 "OtherSounds"};
    const DataNode file = DataNode::Load("sounds/tables.toml");
    AudioManager::Tables tables;
    for (std::size_t group = 0; group < tables.size(); ++group) {
        for (const auto& [name, entry] : file[kGroups[group]].Entries()) {
            tables[group].push_back({name, AudioClip(entry["clip"].Text()), entry["loop"].BoolOr(false),
                                     entry["play_on_awake"].BoolOr(false)});
        }
    }
    return tables;
}

/// Empty for a board without a tune of its own.
std::string_view TuneOfBoard(std::string_view board) {
    constexpr std::pair<std::string_view, std::string_view> kTunes[]{{"ValleyTheme", AudioManager::valleyBg},
                                                                     {"JungleTheme", AudioManager::jungleBg},
                                                                     {"SnowTheme", AudioManager::snowBg},
                                                                     {"EgyptTheme", AudioManager::egyptBg},
                                                                     {"MegaTheme", AudioManager::megaBg}};
    // A part of the name is enough, and the first match wins, so "SnowTheme2" gives "SnowBg".
    for (const auto& [theme, tune] : kTunes) {
        if (board.find(theme) != board.npos) return tune;
    }
    return {};
}

/// As the main menu will apply it: on until the switches have been given their first values.
bool IsSwitchedOn(std::string_view key) {
    return Prefs().GetInt("FirstPlay_SoundSettings") == 0 || Prefs().GetInt(key) == 1;
}

}  // namespace

AudioManager::AudioManager() : allSounds_(LoadTables()) {}

void AudioManager::OnCreate() {
    // A second manager removes itself and leaves the first, with its music, in place.
    if (instance) return Object().Destroy();
    instance = this;
    Object().KeepAcrossScenes();

    for (std::vector<Sound>& table : allSounds_) {
        for (Sound& sound : table) {
            sound.source = Object().Add<AudioSource>(sound.clip);
            sound.source->loop = sound.loop;
        }
    }
    // The main menu applies the switches again each time it opens, but they hold from the first note.
    MusicOnOff(IsSwitchedOn("isMusicOn") ? kTurnOn : kTurnOff);
    SoundOnOff(IsSwitchedOn("isSoundOn") ? kTurnOn : kTurnOff);
    // Runs after the switches, so a sound that starts here is already muted if its switch is off.
    for (const std::vector<Sound>& table : allSounds_) {
        for (const Sound& sound : table) {
            if (sound.playOnAwake) sound.source->Play();
        }
    }
    Log("Audio Manager Initialized");
}

AudioSource* AudioManager::SourceOf(SoundType type, std::string_view name) const {
    for (const Sound& sound : allSounds_[static_cast<int>(type)]) {
        if (sound.name == name) return sound.source.Get();
    }
    LogWarning("There is no sound named \"{}\" in its table", name);
    return nullptr;
}

void AudioManager::Play(SoundType type, std::string_view name) {
    AudioSource* source = SourceOf(type, name);
    if (!source) return;
    // A fade that was cut short may have left the volume low.
    source->volume = 1;
    source->Play();
}

void AudioManager::StopSound(SoundType type, std::string_view name) {
    if (AudioSource* source = SourceOf(type, name)) source->Stop();
}

void AudioManager::PlayMusic(SoundType type, std::string_view name) {
    if (const AudioSource* source = SourceOf(type, name); source && !source->IsPlaying()) Play(type, name);
}

void AudioManager::StopMusic(float duration) {
    // An earlier, longer fade would stop the tune that follows this one.
    for (RoutineHandle& fade : std::exchange(fades_, {})) fade.Stop();
    // A fade runs on every source of the group, playing or not, and starts from whatever volume a
    // stopped one left.
    for (const Sound& sound : TableOf(SoundType::BgMusics)) {
        fades_.push_back(StartRoutine(StartFade(*sound.source, duration, 0)));
    }
}

void AudioManager::StopAllSounds() {
    for (const std::vector<Sound>& table : allSounds_) {
        // Goes by group, while the mute switches go by "Bg" in the name.
        if (&table == &TableOf(SoundType::BgMusics)) continue;
        for (const Sound& sound : table) sound.source->Stop();
    }
}

float AudioManager::GetClipLength(SoundType type, std::string_view name) const {
    const AudioSource* source = SourceOf(type, name);
    return source ? source->clip.Length() : 0;
}

void AudioManager::MusicOnOff(std::string_view state) {
    for (const std::vector<Sound>& table : allSounds_) {
        for (const Sound& sound : table) {
            if (!sound.IsMusic()) continue;
            AudioSource& source = *sound.source;
            const bool wasMuted = std::exchange(source.mute, state != kTurnOn);
            // Only a playing source that goes from muted to unmuted starts over; a second "turnon"
            // leaves the tune where it is.
            if (!wasMuted || source.mute || !source.IsPlaying()) continue;
            source.volume = 1;
            source.SetPlaybackTime(0);
        }
    }
}

void AudioManager::SoundOnOff(std::string_view state) {
    for (const std::vector<Sound>& table : allSounds_) {
        for (const Sound& sound : table) {
            if (!sound.IsMusic()) sound.source->mute = state != kTurnOn;
        }
    }
}

Routine AudioManager::ChangeBgMusic(std::string sceneName) {
    const bool inMatch = sceneName == "Gameplay";
    // The view points to a constant, so it stays valid across the waits below.
    const std::string_view tune = inMatch ? TuneOfBoard(Locator::GameSettings->MapToLoad) : mainBg;
    const AudioSource* source = tune.empty() ? nullptr : SourceOf(SoundType::BgMusics, tune);
    // A tune that is fading out is as good as over.
    if (!source || (source->IsPlaying() && !musicFading_)) co_return;

    // If two changes overlap, both wait for the same flag; the count is then 2, so the one holding
    // 1 gives way.
    const int choice = ++musicChoices_;
    // Set before the fades start, as the first to finish clears it.
    musicFading_ = true;
    StopMusic(inMatch ? kFadeIntoMatchSeconds : kFadeIntoMenuSeconds);
    co_await WaitUntil([this] { return !musicFading_; });
    // All fades end in one frame, and one that came after the new tune's start would stop it.
    co_await NextFrame();
    if (choice == musicChoices_) PlayMusic(SoundType::BgMusics, tune);
}

Routine AudioManager::StartFade(AudioSource& source, float duration, float targetVolume) {
    const float startVolume = source.volume;
    // From volume 1 to 0 over 1.5 seconds, frames of 0.5 give 0.67, 0.33 and 0. A duration of 0
    // skips the loop, and so the division.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time().Delta();
        source.volume = Lerp(startVolume, targetVolume, Clamp01(elapsed / duration));
        co_await NextFrame();
    }
    // Whatever the target, the source ends stopped and at full volume, ready for the next start.
    source.Stop();
    source.volume = 1;
    musicFading_ = false;
}

}  // namespace pellamora
