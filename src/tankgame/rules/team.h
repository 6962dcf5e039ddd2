// The four colours of the tank game and the names each goes by.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pellamora::Brastow {

// In the order their start squares follow one another round the ring.
enum class Team { Red, Blue, Yellow, Green };

inline constexpr std::array kAllTeams{Team::Red, Team::Blue, Team::Yellow, Team::Green};
inline constexpr int kTanksPerTeam = 4;

struct TeamInfo {
    std::string name;  // in object names and messages
    std::string word;  // in tank names; also the palette
    char code;         // in square names
    std::string yardDirection;
    float yardDegrees;
};

const TeamInfo& InfoOf(Team team);
const std::string& NameOf(Team team);
std::optional<Team> TeamNamed(std::string_view name);

// The colour a tank's object name speaks of; yellow when it names none.
Team TeamOfTank(std::string_view objectName);

// The colour `places` start squares further round the ring.
Team TeamAfter(Team team, int places);

// One value for each colour.
template <typename T>
struct PerTeam {
    std::array<T, kAllTeams.size()> values{};

    T& operator[](Team team) { return values[static_cast<std::size_t>(team)]; }
    const T& operator[](Team team) const { return values[static_cast<std::size_t>(team)]; }
};

// The one of four variables that belongs to the colour.
template <typename T>
T& Pick(Team team, T& red, T& blue, T& yellow, T& green) {
    return *PerTeam<T*>{{&red, &blue, &yellow, &green}}[team];
}

}  // namespace pellamora::Brastow
