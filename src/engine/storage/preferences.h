#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/subsystem.h"

namespace engine {

/// The key-value store. A key holds one int, float or string; reading it as another type gives the default.
/// Changes reach the disk on Save, on pause and quit, and by themselves within a second.
class Preferences : public Subsystem<Preferences> {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    explicit Preferences(std::string path);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    ~Preferences();

    bool HasKey(std::string_view key) const { return values_.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    void Save();
    void SaveWhenDue(float elapsedSeconds);

private:
    void Set(std::string_view key, Value value);
    Values ReadStored() const;

    std::string path_;
    Values values_;
    std::set<std::string> changed_;
    float secondsUnsaved_ = 0;
    bool saveFailed_ = false;
};

inline Preferences& Prefs() {
    return Preferences::Current();
}

}  // namespace engine
