/*
 * Reads and writes the sound, music and speed switches in the stored preferences. Nothing is
 * cached here, so each question reads the store again and sees the latest change.
 */
#include "tankgame/sound/switches.h"

#include "core/prelude.h"
#include "engine/storage/preferences.h"

namespace pellamora::Brastow {

bool StoredSwitch::IsOn() const {
    return Prefs().GetString(key) != offWord;
}

bool StoredSwitch::Flip() const {
    Prefs().SetString(key, IsOn() ? offWord : onWord);
    Prefs().Save();
    // Read after the write, so turning On into Off returns false.
    return IsOn();
}

void StoredSwitch::StoreIfMissing() const {
    if (Prefs().HasKey(key)) return;
    Prefs().SetString(key, onWord);
    Prefs().Save();
}

bool EffectsAllowed() {
    return Prefs().GetInt("isSoundOn", 1) != 0 && kSfxPref.IsOn();
}

bool SoundStoredOn() {
    return Prefs().GetInt("isSoundOn") == 1;
}

int StoredMusicSwitch(int whenMissing) {
    return Prefs().GetInt("isMusicOn", whenMissing);
}

}  // namespace pellamora::Brastow
