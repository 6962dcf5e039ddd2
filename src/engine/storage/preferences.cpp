/*
 * Keeps typed settings in a map in memory and merges them into a JSON file. Construction loads the
 * file; from then on the getters and setters touch only the map, while setters and deletions note
 * the affected keys in changed_. Save reads the file again, lets just those keys overrule it and
 * writes the result. SaveWhenDue does the same once changes have waited for the delay.
 */
#include "engine/storage/preferences.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using Json = nlohmann::json;
constexpr float kSaveDelaySeconds = 0.5f;

// The spelling of a number decides its type: 3 is read as an int, 3.0 as a float. Booleans, null,
// lists and nested objects give nothing.
std::optional<Preferences::Value> ToValue(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (!json.is_number()) return std::nullopt;
    const auto number = json.get<double>();
    // A number too large for a float falls through to the int range check and fails there as well,
    // so 1e300 gives nothing instead of infinity.
    if (json.is_number_float() && std::abs(number) <= std::numeric_limits<float>::max())
        return json.get<float>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return json.get<int>();
}

// All or nothing: a single entry that ToValue refuses makes the whole text count as damaged.
std::optional<Preferences::Values> Parse(const std::string& text) {
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;
    Preferences::Values values;
    for (const auto& item : json.items()) {
        const auto value = ToValue(item.value());
        if (!value) return std::nullopt;
        values[item.key()] = *value;
    }
    return values;
}

std::string Print(const Preferences::Values& values) {
    Json json = Json::object();
    for (const auto& entry : values)
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    // With the replace handler, invalid UTF-8 in a string becomes a replacement character; the
    // default handler would throw.
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// Tries .damaged, then .damaged2, .damaged3 and so on, so that an earlier casualty is not
// overwritten.
void SetAside(const std::string& path) {
    std::error_code error;
    std::string kept = path + ".damaged";
    for (int n = 2; std::filesystem::exists(kept, error); ++n) kept = fmt::format("{}.damaged{}", path, n);
    std::filesystem::rename(path, kept, error);
    LogWarning("The stored settings are damaged; the file was set aside as {}", kept);
}

template <class T>
T Read(const Preferences::Values& values, std::string_view key, T fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

}  // namespace

// path_ must stay declared before values_, since ReadStored uses it during initialisation.
Preferences::Preferences(std::string path) : path_(std::move(path)), values_(ReadStored()) {}

Preferences::~Preferences() {
    // The last save happens on the way out, where a throw would end the program.
    try {
        Save();
    } catch (const std::exception& error) {
        LogError("Cannot save the settings to {}: {}", path_, error.what());
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Read(values_, key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Read(values_, key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Read(values_, key, std::string(fallback));
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON cannot spell NaN or infinity. They would be written as null, which ToValue refuses, and
    // the next load would reject the whole file.
    if (!std::isfinite(value)) return LogWarning("Not storing {} under {}", value, key);
    Set(key, value);
}

void Preferences::Set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    // The comparison includes the type, so storing int 1 over float 1 does count as a change.
    if (found != values_.end() && found->second == value) return;
    values_[std::string(key)] = std::move(value);
    changed_.emplace(key);
}

void Preferences::DeleteKey(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) changed_.emplace(key);
}

void Preferences::DeleteAll() {
    // Noted before the map is cleared, as Save needs the keys to take their entries out of the
    // file.
    for (const auto& entry : values_) changed_.insert(entry.first);
    values_.clear();
}

Preferences::Values Preferences::ReadStored() const {
    std::error_code error;
    if (!std::filesystem::exists(path_, error)) return {};
    if (auto values = Parse(ReadFile(path_).value_or(""))) return std::move(*values);
    SetAside(path_);
    return {};
}

void Preferences::Save() {
    secondsUnsaved_ = 0;
    if (changed_.empty()) return;

    // Only our own changes overrule the file, so that two windows do not undo each other's.
    Values merged = ReadStored();
    // insert keeps entries that already exist, so changed keys must leave first. If the file holds
    // a=9 and b=2 while we hold a=1 and a changed b=5, the result is a=9 and b=5. A key deleted
    // here is in neither map afterwards.
    for (const std::string& key : changed_) merged.erase(key);
    merged.insert(values_.begin(), values_.end());

    const bool saved = WriteFileAtomically(path_, Print(merged));
    // After a failure the keys stay noted, so a later save tries again; saveFailed_ limits the log
    // to the first failure in a row.
    if (saved) changed_.clear();
    if (!saved && !saveFailed_) LogError("Cannot write the settings to {}", path_);
    saveFailed_ = !saved;
}

void Preferences::SaveWhenDue(float elapsedSeconds) {
    if (changed_.empty()) return;
    // Later changes do not restart the wait, so a steady stream of them cannot put off the save.
    secondsUnsaved_ += elapsedSeconds;
    if (secondsUnsaved_ >= kSaveDelaySeconds) Save();
}

}  // namespace engine
