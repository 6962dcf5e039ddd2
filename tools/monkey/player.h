#pragma once

#include <deque>
#include <fstream>
#include <random>
#include <string>

#include "drive/driver.h"

namespace pellamora::monkey {

struct Verdict {
    bool stalled = false;
    std::string problem;
    double gameSeconds = 0;
    long commands = 0;
    int matchesFinished = 0;
    int roomsJoined = 0;
    /// The player closed the app, which is no fault.
    bool quit = false;
};

/// What a player goes for.
struct Leaning {
    /// Online tank games, quick matches and private rooms, from podium to podium.
    bool tanks = false;
    /// With `tanks`, only the player that cuts the network does so, so that one client of a game is away.
    bool cutsNetwork = true;
    /// Where the players of a crowd leave the codes of the private rooms they create, for the others.
    std::string roomCodes;
    /// At most this many game seconds for each second of real time; 0 is as fast as it can. Players who
    /// share rooms keep close to one another's clocks this way, as people would.
    double pace = 0;
};

/// A careless player: taps, drags, types, presses back, pauses and cuts the network at random, through the
/// driver's real input path, and watches for a screen that it cannot leave. Its seed fixes every choice, and
/// every command it sends is written to the trace, so a run can be fed to pellamora-drive again.
class Player {
public:
    Player(const LaunchOptions& options, unsigned seed, const std::string& tracePath, Leaning leaning = {});

    Verdict Play(double gameSeconds);

private:
    drive::Json Send(const std::string& command);
    std::string ChooseCommand();
    std::string TapSomething();
    std::string ChooseTankCommand();
    /// Notes the podium of each online tank game, and the codes of the private rooms it creates.
    void Record();
    std::string RandomText();
    /// In a game that has no winner yet.
    bool Playing() const;
    /// What counts as getting somewhere: the screen, the popup, the room and the state of a match.
    std::string Progress() const;
    void Shoot(const std::string& name);

    drive::Driver driver_;
    bool online_;
    Leaning leaning_;
    std::string lastCommand_;  // the last one chosen, breaths between presses aside
    std::string board_;        // the room of the online tank game on screen
    bool podiumShown_ = false;
    bool creatingRoom_ = false;
    double roomPatience_ = 0;
    std::string lastCodeTried_;
    std::deque<std::string> plan_;  // commands it has set its mind on, in order  // game seconds it will
                                    // still wait in a room that is filling
    std::mt19937 random_;
    std::ofstream trace_;
    std::string shotsFolder_;
    drive::Json state_;
    drive::Json controls_;
    bool paused_ = false;
    bool offline_ = false;
    double gameSeconds_ = 0;
    long commands_ = 0;
};

}  // namespace pellamora::monkey
