// The stored switches that the tank game's sounds and buttons follow.
#pragma once

namespace pellamora::Brastow {

// A setting stored as one of two words. It is on unless the word for off is stored.
struct StoredSwitch {
    const char* key;
    const char* onWord;
    const char* offWord;

    bool IsOn() const;
    // Stores the other word, and returns whether the switch is now on.
    bool Flip() const;
    void StoreIfMissing() const;
};

inline constexpr StoredSwitch kMusicPref{"MusicPref", "On", "Off"};
inline constexpr StoredSwitch kSfxPref{"SfxPref", "On", "Off"};
inline constexpr StoredSwitch kNormalSpeedPref{"forwardPref", "1x", "2x"};

// Neither the app's sound switch nor the tank game's own is off.
bool EffectsAllowed();
// The app's switch was stored as on; some sounds stay silent while it was never stored.
bool SoundStoredOn();
// The app's music switch, which reads as `whenMissing` until it is first stored.
int StoredMusicSwitch(int whenMissing = 0);

}  // namespace pellamora::Brastow
