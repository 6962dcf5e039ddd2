#pragma once

// What the tables of app processes in one room share: stepping them all, at their own speeds.

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "drive/driver.h"

namespace testing_support {

/// Each seat with a speed above 0 runs that many steps of `stepSeconds` for each step of the others.
template <class Seat>
void StepSeats(std::vector<Seat>& seats, double stepSeconds) {
    for (Seat& seat : seats) {
        if (seat.speed > 0) seat.app->Step(stepSeconds * seat.speed);
    }
}

/// Steps all seats until `isSo`. The limit is in real time, as are the server's answers.
template <class Seat>
void StepSeatsUntil(std::vector<Seat>& seats, double stepSeconds,
                    std::chrono::steady_clock::duration patience, const std::string& what,
                    const std::function<bool()>& isSo) {
    using std::chrono::steady_clock;
    for (const auto end = steady_clock::now() + patience; !isSo(); StepSeats(seats, stepSeconds)) {
        if (steady_clock::now() < end) continue;
        std::string report = "waited in vain for " + what;
        for (const Seat& seat : seats) report += "\n" + pellamora::drive::Print(seat.app->State());
        throw std::runtime_error(report);
    }
}

}  // namespace testing_support
