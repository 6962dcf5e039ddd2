#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace pellamora {

/// The keys of the stored settings. Each is its own name.
namespace PersistentDataType {

inline constexpr std::string_view PLAYERNAME = "PLAYERNAME";
inline constexpr std::string_view PLAYERCOLOR = "PLAYERCOLOR";
inline constexpr std::string_view PLAYERSPEED = "PLAYERSPEED";
inline constexpr std::string_view PLAYERCOLOR1 = "PLAYERCOLOR1";
inline constexpr std::string_view PLAYERCOLOR2 = "PLAYERCOLOR2";
inline constexpr std::string_view PLAYERCOLOR3 = "PLAYERCOLOR3";
inline constexpr std::string_view PLAYERCOLOR4 = "PLAYERCOLOR4";
inline constexpr std::string_view PLAYERNAME1 = "PLAYERNAME1";
inline constexpr std::string_view PLAYERNAME2 = "PLAYERNAME2";
inline constexpr std::string_view PLAYERNAME3 = "PLAYERNAME3";
inline constexpr std::string_view PLAYERNAME4 = "PLAYERNAME4";
inline constexpr std::string_view MEGALEVEL_AD = "MEGALEVEL_AD";
inline constexpr std::string_view SNOWBONUS1_AD = "SNOWBONUS1_AD";
inline constexpr std::string_view SNOWBONUS2_AD = "SNOWBONUS2_AD";
inline constexpr std::string_view SNOWBONUS3_AD = "SNOWBONUS3_AD";
inline constexpr std::string_view EGYPTBONUS1_AD = "EGYPTBONUS1_AD";
inline constexpr std::string_view EGYPTBONUS2_AD = "EGYPTBONUS2_AD";
inline constexpr std::string_view EGYPTBONUS3_AD = "EGYPTBONUS3_AD";
inline constexpr std::string_view JUNGLEBONUS1_AD = "JUNGLEBONUS1_AD";
inline constexpr std::string_view JUNGLEBONUS2_AD = "JUNGLEBONUS2_AD";
inline constexpr std::string_view JUNGLEBONUS3_AD = "JUNGLEBONUS3_AD";
inline constexpr std::string_view VALLEYBONUS1_AD = "VALLEYBONUS1_AD";
inline constexpr std::string_view VALLEYBONUS2_AD = "VALLEYBONUS2_AD";
inline constexpr std::string_view VALLEYBONUS3_AD = "VALLEYBONUS3_AD";
inline constexpr std::string_view FASTBUTTON_AD = "FASTBUTTON_AD";

/// By seat, from the first.
inline constexpr std::array kSeatNames{PLAYERNAME1, PLAYERNAME2, PLAYERNAME3, PLAYERNAME4};
inline constexpr std::array kSeatColors{PLAYERCOLOR1, PLAYERCOLOR2, PLAYERCOLOR3, PLAYERCOLOR4};

}  // namespace PersistentDataType

/// Typed access to the stored settings. T is int, float or std::string; no other type compiles.
class IPersistentData {
public:
    virtual ~IPersistentData() = default;

    /// Reading a missing key stores the default.
    template <class T>
    T GetData(std::string_view key, T defaultValue) {
        return std::get<T>(Get(key, std::move(defaultValue)));
    }
    template <class T>
    T SaveData(std::string_view key, T value) {
        Save(key, value);
        return value;
    }
    virtual void ClearAllData() = 0;
    /// Gives the player a random name and the first colour.
    virtual void ResetToDefault() = 0;

protected:
    using Value = std::variant<int, float, std::string>;

    virtual Value Get(std::string_view key, const Value& defaultValue) = 0;
    virtual void Save(std::string_view key, const Value& value) = 0;
};

/// Keeps them in the engine's key-value store, and caches nothing.
class PersistentDataPlayerPrefs final : public IPersistentData {
public:
    void ClearAllData() override;
    void ResetToDefault() override;

private:
    Value Get(std::string_view key, const Value& defaultValue) override;
    void Save(std::string_view key, const Value& value) override;
};

}  // namespace pellamora
