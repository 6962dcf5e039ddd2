/*
 * Reads and writes settings in the engine's preferences, where the type held by the variant
 * decides which typed call is made.
 */
#include "core/persistent_data.h"

#include "core/game_types.h"
#include "core/utility.h"
#include "engine/storage/preferences.h"

namespace pellamora {

IPersistentData::Value PersistentDataPlayerPrefs::Get(std::string_view key, const Value& defaultValue) {
    // Storing the default first makes it stick: a later read with another default gets this one.
    // GetData unpacks the result with std::get<T>, so each branch below has to return the type
    // that the default holds.
    if (!Prefs().HasKey(key)) Save(key, defaultValue);
    if (const int* number = std::get_if<int>(&defaultValue)) return Prefs().GetInt(key, *number);
    if (const float* number = std::get_if<float>(&defaultValue)) return Prefs().GetFloat(key, *number);
    return Prefs().GetString(key, std::get<std::string>(defaultValue));
}

void PersistentDataPlayerPrefs::Save(std::string_view key, const Value& value) {
    if (const int* number = std::get_if<int>(&value)) return Prefs().SetInt(key, *number);
    if (const float* number = std::get_if<float>(&value)) return Prefs().SetFloat(key, *number);
    Prefs().SetString(key, std::get<std::string>(value));
}

void PersistentDataPlayerPrefs::ClearAllData() {
    Prefs().DeleteAll();
}

void PersistentDataPlayerPrefs::ResetToDefault() {
    SaveData(PersistentDataType::PLAYERNAME, Utility::GetRandomString());
    SaveData(PersistentDataType::PLAYERCOLOR, static_cast<int>(AvatarColor::Red));
}

}  // namespace pellamora
