#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/audio/audio_source.h"

namespace pellamora {

enum class SoundType {
    BgMusics = 0,
    ButtonClickSounds = 1,
    PlayerSounds = 2,
    ObstacleSounds = 3,
    OtherSounds = 4
};

/// One entry of a sound table.
struct Sound {
    std::string name;
    AudioClip clip;
    bool loop = false;
    bool playOnAwake = false;
    Handle<AudioSource> source;

    /// Music and effects are told apart by name, not by group.
    bool IsMusic() const { return name.find("Bg") != std::string::npos; }
};

/// Plays all music and effects of the board game, each on a source of its own. Lives across scenes.
class AudioManager final : public Component {
public:
    /// One table for each SoundType.
    using Tables = std::array<std::vector<Sound>, 5>;

    static inline Handle<AudioManager> instance;

    // BgMusics
    static constexpr std::string_view mainBg = "MainBg";
    static constexpr std::string_view valleyBg = "ValleyBg";
    static constexpr std::string_view jungleBg = "JungleBg";
    static constexpr std::string_view snowBg = "SnowBg";
    static constexpr std::string_view egyptBg = "EgyptBg";
    static constexpr std::string_view megaBg = "MegaBg";
    // ButtonClickSounds
    static constexpr std::string_view btnClick = "BtnClick";
    static constexpr std::string_view btnBack = "BtnBack";
    static constexpr std::string_view btnPlay = "BtnPlay";
    static constexpr std::string_view btnModeSelect = "BtnModeSelect";
    static constexpr std::string_view btnWorldDropDown = "BtnWorldDropDown";
    static constexpr std::string_view btnColor = "BtnColor";
    // PlayerSounds
    static constexpr std::string_view playerWalk = "PlayerWalk";
    static constexpr std::string_view playerJump = "PlayerJump";
    static constexpr std::string_view playerChange = "PlayerChange";
    static constexpr std::string_view playerWinCheer = "PlayerWinCheer";
    // ObstacleSounds
    static constexpr std::string_view ladder = "Ladder";
    static constexpr std::string_view scream = "Scream";
    static constexpr std::string_view snake = "Snake";
    // OtherSounds
    static constexpr std::string_view diceSound = "DiceSound";
    static constexpr std::string_view dice6Sound = "Dice6Sound";
    static constexpr std::string_view gateSound = "GateSound";
    static constexpr std::string_view blockMove = "BlockMove";
    static constexpr std::string_view confetti = "Confetti";

    /// With the tables of assets/sounds/tables.toml.
    AudioManager();

    /// From the start, at full volume.
    void Play(SoundType type, std::string_view name);
    void StopSound(SoundType type, std::string_view name);
    /// Leaves a sound that is playing alone.
    void PlayMusic(SoundType type, std::string_view name);
    /// Fades all music out.
    void StopMusic(float duration);
    /// All but the music.
    void StopAllSounds();
    float GetClipLength(SoundType type, std::string_view name) const;
    /// Null, with a warning, for a name that is not in the table.
    AudioSource* SourceOf(SoundType type, std::string_view name) const;

    /// "turnon" unmutes; anything else mutes. Music that is unmuted starts over.
    void MusicOnOff(std::string_view state);
    void SoundOnOff(std::string_view state);

    /// Changes to the board's tune in "Gameplay", and to the main one in any other scene.
    Routine ChangeBgMusic(std::string sceneName);
    Routine StartFade(AudioSource& source, float duration, float targetVolume);

protected:
    void OnCreate() override;

private:
    std::vector<Sound>& TableOf(SoundType type) { return allSounds_[static_cast<int>(type)]; }

    Tables allSounds_;
    std::vector<RoutineHandle> fades_;
    bool musicFading_ = false;
    int musicChoices_ = 0;
};

/// The sound of a tap on a button, by its name in the table.
inline void PlayButtonSound(std::string_view name) {
    AudioManager::instance->Play(SoundType::ButtonClickSounds, name);
}

}  // namespace pellamora
