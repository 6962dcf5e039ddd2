/*
 * Plays the app by sending text commands to a driver and reading back the state that each answer
 * carries. `Play` is the loop: it has a command chosen, sends it, charges an estimate of the game
 * time it took, and then looks at the new state for a quit, a win, a joined room or a stall. The
 * choice depends on that latest state and on flags for pause and network that the choosers set
 * themselves when they return such a command. All chance comes from one seeded generator, so
 * adding or reordering draws changes every later choice of a run.
 */
#include "monkey/player.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <thread>

#include <fmt/format.h>

namespace pellamora::monkey {
namespace {

constexpr double kFrame = drive::Driver::kFrameSeconds;
/// Ten minutes of the app's own time with nothing changing, however it is poked, is a screen with no way out.
constexpr double kStallSeconds = 600;
/// The server keeps an absent player's seat for two minutes of real time, which a paced crowd lives through
/// faster; until then a player left alone in a room is waiting, not stuck.
constexpr double kSeatKeptRealSeconds = 150;
constexpr float kScreenWidth = 540, kScreenHeight = 960;

/// Controls that move a game along are worth pressing more often than those that leave it.
double WeightOf(const std::string& id, bool online, bool playing) {
    // Tested before the table, which would give `Leave` and `Home` 1: leaving a running game has
    // to stay rare beside the dice at 12.
    if (playing && (id == "Leave" || id == "Home" || id == "Back")) return 0.2;
    if (id == "NativeAd" || id == "OpenAd") return 0.3;
    static const std::pair<std::string_view, double> kWeights[]{
        {"Dice", 12},  {"Tank:", 8}, {"Start", 6},         {"Replay", 4}, {"Play", 4},
        {"Board:", 3}, {"Mode:", 3}, {"Players:", 3},      {"Theme:", 3}, {"Done", 3},
        {"Leave", 1},  {"Home", 1},  {"CloseTutorial", 2},
    };
    // With a server these weigh 10. Without one, `Online` falls through to the default of 2 and
    // `Mode:Online` to the 3 of `Mode:`.
    if (online && (id == "Online" || id == "QuickMatch" || id.starts_with("Mode:Online"))) return 10;
    for (const auto& [prefix, weight] : kWeights)
        if (id.starts_with(prefix)) return weight;
    return 2;
}

/// For a player bent on online tank games: the way there, the game, and the way back for another.
double TankWeightOf(const std::string& id, bool playing, bool inBoardGame) {
    if (playing && (id == "Leave" || id == "Home" || id == "Back")) return 0.02;
    // This player wants the other game, so once it has strayed into a board game the ways out
    // weigh more than usual, including the `Yes` that is otherwise 0.3.
    if (inBoardGame && (id == "Leave" || id == "Yes" || id == "Home")) return 5;
    // The first prefix that fits counts: the board game's dice are not the tank game's.
    static const std::pair<std::string_view, double> kWeights[]{
        {"Dice:", 0.1},      {"Dice", 12},        {"Brastow", 20},    {"Mode:Online3", 12}, {"Tank:", 8},
        {"Mode:Online4", 8}, {"Mode:Online2", 5}, {"QuickMatch", 6},  {"Play", 6},          {"Consent", 5},
        {"Home", 4},         {"Close", 4},        {"CreateRoom", 3},  {"RoomCode", 3},      {"JoinRoom", 3},
        {"Ok", 3},           {"Done", 3},         {"Colour:", 2},     {"Name", 1},          {"Mode:", 0.02},
        {"Replay", 0.5},     {"Back", 1},         {"Leave", 0.3},     {"Lock:", 0.05},      {"More", 0.05},
        {"Avatar", 0.05},    {"Online", 0.1},     {"Friends", 0.1},   {"Share", 0.1},       {"No", 3},
        {"Yes", 0.3},        {"NativeAd", 0.05},  {"OpenAd", 0.05},   {"Speed", 0.05},      {"Music", 0.05},
        {"SFX", 0.05},       {"Six", 0.05},       {"Players:", 0.05}, {"Theme:", 0.05},     {"Board:", 0.05},
        {"Start", 0.05},
    };
    // `Mode:Online3` stands before `Mode:` in the table and so gets 12, not 0.02.
    for (const auto& [prefix, weight] : kWeights)
        if (id.starts_with(prefix)) return weight;
    return 0.1;
}

// Codes are appended, so the last line that is not empty is the newest. A file that does not exist
// yet gives an empty string.
std::string LastLineOf(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    std::string last;
    while (std::getline(file, line))
        if (!line.empty()) last = line;
    return last;
}

}  // namespace

// The trace is opened for appending because earlier launches and this one's heading are already in
// it. Pictures and podiums go to the folder that holds it.
Player::Player(const LaunchOptions& options, unsigned seed, const std::string& tracePath, Leaning leaning)
    : driver_(options),
      online_(!options.server.empty()),
      leaning_(std::move(leaning)),
      random_(seed),
      trace_(tracePath, std::ios::app),
      shotsFolder_(std::filesystem::path(tracePath).parent_path().string()) {}

drive::Json Player::Send(const std::string& command) {
    // Written and flushed before the command runs, so that a crash leaves the command that caused
    // it as the last line.
    trace_ << command << std::endl;
    ++commands_;
    drive::Json answer = driver_.Execute(command);
    state_ = answer["state"];
    // Kept from the last answer that had any, so the list can be out of date; callers that need it
    // send `controls` first.
    if (answer.contains("controls")) controls_ = answer["controls"];
    return answer;
}

// Joins one to four pieces, with repeats allowed. They mix scripts written in both directions, an
// emoji, a tab and digits, and the result can be nothing but spaces.
std::string Player::RandomText() {
    static const std::array<std::string_view, 10> kPieces{"a",  "Zoë", "مرحبا", "سلام",       "Привет",
                                                          "👍", "  ",  "x\ty",  "0123456789", "ñandú"};
    std::string text;
    const int count = std::uniform_int_distribution(1, 4)(random_);
    for (int i = 0; i < count; ++i)
        text += kPieces[std::uniform_int_distribution<size_t>(0, kPieces.size() - 1)(random_)];
    return text;
}

// Returns an empty string when there is nothing to tap, and the callers then go on to another kind
// of command.
std::string Player::TapSomething() {
    Send("controls");
    if (!controls_.is_array() || controls_.empty()) return "";
    std::vector<double> weights;
    // One weight for each control in the same order, since the index drawn below is used on
    // `controls_`.
    for (const auto& control : controls_)
        weights.push_back(leaning_.tanks ? TankWeightOf(control["id"].get<std::string>(),
                                                        Playing() && state_["tanks"].is_object(),
                                                        state_.is_object() && state_["match"].is_object())
                                         : WeightOf(control["id"].get<std::string>(), online_, Playing()));
    // The weights need not add up to one: with only the dice at 12 and `Leave` at 0.2, the dice
    // are picked 12 times in 12.2.
    const auto pick = std::discrete_distribution<size_t>(weights.begin(), weights.end())(random_);
    const std::string id = controls_[pick]["id"].get<std::string>();
    return id.empty() ? "" : "tap " + id;
}

std::string Player::ChooseCommand() {
    auto chance = [this](double p) { return std::bernoulli_distribution(p)(random_); };
    auto coordinate = [this](float limit) {
        return std::lround(std::uniform_real_distribution<float>(0, limit)(random_));
    };
    // Comes before everything else, for tank players too: while paused the only commands are a
    // long step and, three times in ten, the end of the pause.
    if (paused_) {
        if (!chance(0.3))
            return fmt::format("step {:.2f}", std::uniform_real_distribution(0.5, 20.0)(random_));
        paused_ = false;
        return "pause off";
    }
    // Must stay below the pause and above the network check, because tank players bring their
    // network back by their own odds.
    if (leaning_.tanks) return ChooseTankCommand();
    if (offline_ && chance(0.1)) {
        offline_ = false;
        return "network on";
    }
    // In a game it mostly plays, so that games reach their end; elsewhere it wanders.
    const double roll = std::uniform_real_distribution(0.0, 1.0)(random_) * (Playing() ? 0.6 : 1.0);
    // During a game the roll stays below 0.6, so only taps can follow: on a control or, now and
    // then, on a random point. The drags, keys, pauses and network cuts further down need a higher
    // roll. If nothing can be tapped, a low roll such as 0.3 falls through to the random point.
    if (roll < 0.55 || (Playing() && chance(0.9))) {
        if (auto tap = TapSomething(); !tap.empty()) return tap;
    }
    if (roll < 0.61) return fmt::format("tap {} {}", coordinate(kScreenWidth), coordinate(kScreenHeight));
    if (roll < 0.66) {
        return fmt::format("drag {} {} {} {}", coordinate(kScreenWidth), coordinate(kScreenHeight),
                           coordinate(kScreenWidth), coordinate(kScreenHeight));
    }
    // The limits add up, so each branch gets the gap to the one before: the wheel 3 in 100, text
    // 5. A roll of 0.70 passes this line and types.
    if (roll < 0.69) return fmt::format("wheel {}", std::uniform_int_distribution(-3, 3)(random_));
    if (roll < 0.74) return "type " + RandomText();
    if (roll < 0.78) {
        static const std::array<std::string_view, 6> kKeys{"backspace", "paste", "left",
                                                           "right",     "enter", "end"};
        return fmt::format("key {}",
                           kKeys[std::uniform_int_distribution<size_t>(0, kKeys.size() - 1)(random_)]);
    }
    if (roll < 0.83) return "back";
    if (roll < 0.85) {
        // Set along with the command, so that `Play` already skips the breath and the stall clock
        // for it.
        paused_ = true;
        return "pause on";
    }
    if (roll < 0.87) {
        offline_ = !offline_;
        return offline_ ? "network off" : "network on";
    }
    return fmt::format("step {:.2f}", std::uniform_real_distribution(0.05, 2.0)(random_));
}

std::string Player::ChooseTankCommand() {
    auto chance = [this](double p) { return std::bernoulli_distribution(p)(random_); };
    // A planned sequence goes out one command per call, so `Play` charges time for each of them
    // and records the state in between.
    if (!plan_.empty()) {
        std::string next = std::move(plan_.front());
        plan_.pop_front();
        return next;
    }
    // A private room that another player has just made is worth joining at once.
    if (!leaning_.roomCodes.empty() && state_.is_object() && state_["scene"] == "Brastow_HomeScreen" &&
        state_["room"].is_null()) {
        const std::string code = LastLineOf(leaning_.roomCodes);
        // Refreshes the list, because the field for the code may not be on the screen.
        Send("controls");
        const bool canJoin = std::ranges::any_of(
            controls_, [](const drive::Json& control) { return control["id"] == "RoomCode"; });
        // Each new code gets one try, so a room that is full or gone does not hold the player up
        // for good.
        if (canJoin && !code.empty() && code != lastCodeTried_) {
            lastCodeTried_ = code;
            // The returned tap focuses the field and the plan does the rest in twelve commands
            // altogether. Eight backspaces from the end clear an old code of up to eight
            // characters before the new one is typed.
            plan_ = {"key end"};
            plan_.insert(plan_.end(), 8, "key backspace");
            plan_.insert(plan_.end(), {"type " + code, "tap JoinRoom"});
            return "tap RoomCode";
        }
    }
    if (offline_ && chance(0.15)) {
        offline_ = false;
        return "network on";
    }
    // The chance is drawn for each command, so over a game of some hundred commands a cut becomes
    // likely.
    if (leaning_.cutsNetwork && !offline_ && Playing() && chance(0.01)) {
        offline_ = true;
        return "network off";
    }
    // In a room that is still filling it waits a while, and then gives up on it.
    const bool filling = state_.is_object() && !state_["tanks"].is_object() && state_["room"].is_string();
    if (filling) {
        // The step is as long as what is taken off, so patience counts game seconds. A patience of
        // 60 lasts 120 steps, and the next call taps `Leave`. It stays negative from there, so the
        // tapping goes on until the room is left.
        roomPatience_ -= 0.5;
        return roomPatience_ < 0 ? "tap Leave" : "step 0.5";
    }
    // Drawn anew at every command outside a filling room, so each wait starts with its own
    // patience of 60 to 400 seconds.
    roomPatience_ = std::uniform_real_distribution(60.0, 400.0)(random_);
    // Waiting for the others' turns it mostly waits, rather than fiddle with the settings or leave.
    const auto waits = [this] {
        if (!state_.is_object()) return false;
        const drive::Json tanks = state_.value("tanks", drive::Json());
        if (!tanks.is_object() || !tanks["winner"].is_null()) return false;
        // Whose turn it is shows in the controls: without dice or a tank to tap, the move belongs
        // to someone else.
        Send("controls");
        return std::ranges::none_of(controls_, [](const drive::Json& control) {
            const std::string id = control["id"];
            return id == "Dice" || id.starts_with("Tank:");
        });
    };
    // The remaining 3 in 100 go on to the ordinary choice, so even a waiting player sometimes
    // presses something.
    if (waits() && chance(0.97))
        return fmt::format("step {:.2f}", std::uniform_real_distribution(0.1, 1.0)(random_));
    const double roll = std::uniform_real_distribution(0.0, 1.0)(random_);
    if (roll < 0.85) {
        if (auto tap = TapSomething(); !tap.empty()) return tap;
    }
    if (roll < 0.88) {
        return fmt::format("tap {} {}",
                           std::lround(std::uniform_real_distribution<float>(0, kScreenWidth)(random_)),
                           std::lround(std::uniform_real_distribution<float>(0, kScreenHeight)(random_)));
    }
    // Back gets 1 in 100 and the pause half of that. The last tenth or so just lets time pass.
    if (roll < 0.89) return "back";
    if (roll < 0.895) {
        paused_ = true;
        return "pause on";
    }
    return fmt::format("step {:.2f}", std::uniform_real_distribution(0.05, 2.0)(random_));
}

// Follows a tank game across calls: `board_` holds its room's name from the first state that shows
// both until the board is gone. Each game leaves one line in the podium file, either its winner
// and finishers or the word `left`.
void Player::Record() {
    if (!leaning_.tanks || !state_.is_object()) return;
    const drive::Json room = state_.value("room", drive::Json());
    const drive::Json tanks = state_.value("tanks", drive::Json());
    std::ofstream podiums(shotsFolder_ + "/podiums.txt", std::ios::app);
    if (tanks.is_object()) {
        // The room reads as none while the network is away; the board stays the same game.
        if (board_.empty() && room.is_string()) {
            board_ = room.get<std::string>();
            podiumShown_ = false;
        }
        // The winner stays in the state for many commands, and the flag keeps it to one line.
        if (!board_.empty() && !podiumShown_ && !tanks["winner"].is_null()) {
            podiumShown_ = true;
            podiums << board_ << ' ' << tanks["winner"].dump() << ' ' << tanks["finished"].dump() << '\n';
        }
    } else if (!board_.empty()) {
        if (!podiumShown_) podiums << board_ << " left\n";
        // Cleared so that the next board, even in a room of the same name, starts a new entry.
        board_.clear();
    }
    if (lastCommand_ == "tap CreateRoom") creatingRoom_ = true;
    // The room's name may show up only some commands after the tap, so the wish is remembered
    // until the code can be shared. It is written once, and only while the game has not begun.
    if (creatingRoom_ && room.is_string() && !tanks.is_object() && !leaning_.roomCodes.empty()) {
        std::ofstream(leaning_.roomCodes, std::ios::app) << room.get<std::string>() << '\n';
        creatingRoom_ = false;
    }
}

// True while either game is on its board and has no winner yet; a decided game no longer counts.
bool Player::Playing() const {
    if (!state_.is_object()) return false;
    constexpr std::array kGames{"match", "tanks"};
    return std::ranges::any_of(kGames, [&](const char* game) {
        const auto state = state_.value(game, drive::Json());
        return state.is_object() && state["winner"].is_null();
    });
}

// Object and routine counts can change on a screen that leads nowhere, so they are left out. What
// remains is compared as text, and any difference counts as progress.
std::string Player::Progress() const {
    drive::Json progress = state_;
    progress.erase("objects");
    progress.erase("routines");
    progress.erase("pictures");
    return progress.dump();
}

void Player::Shoot(const std::string& name) {
    // Goes to the driver directly, so the picture is neither traced nor counted and leaves
    // `state_` alone.
    driver_.Execute(fmt::format("shot {}/{}.png", shotsFolder_, name));
}

Verdict Player::Play(double gameSeconds) {
    const auto start = std::chrono::steady_clock::now();
    Verdict verdict;
    std::string lastProgress;
    double sinceProgress = 0;
    bool wasWon = false;
    bool wasInRoom = false;
    while (gameSeconds_ < gameSeconds) {
        const std::string command = ChooseCommand();
        Send(command);
        // The driver's answer is not asked for the time used, so it is estimated from the command:
        // `step 0.50` is 0.5 seconds, a tap two frames, a drag fourteen, and switching the pause
        // or the network nothing.
        double spent = kFrame;
        if (command.starts_with("step "))
            spent = std::stod(command.substr(5));
        else if (command.starts_with("tap "))
            spent = 2 * kFrame;
        else if (command.starts_with("drag "))
            spent = 14 * kFrame;
        else if (command.starts_with("pause") || command.starts_with("network"))
            spent = 0;
        // A careless player still lets a moment pass between two presses.
        if (!command.starts_with("step ") && !paused_) {
            const double breath = std::uniform_real_distribution(0.05, 1.5)(random_);
            // Counts as a command of its own, and the checks below see the state after it, not the
            // one right after the press.
            Send(fmt::format("step {:.2f}", breath));
            spent += breath;
        }
        gameSeconds_ += spent;
        // `Record` looks for the tap that creates a room here, so this has to be set first.
        lastCommand_ = command;
        // Due times are measured from the start, so delays do not add up: at a pace of 60, game
        // second 120 is due two real seconds in. A player that is behind does not sleep, and a
        // pace of 0 sets no limit.
        if (leaning_.pace > 0) {
            std::this_thread::sleep_until(start +
                                          std::chrono::duration<double>(gameSeconds_ / leaning_.pace));
        }
        Record();

        if (state_.value("quit", false)) {
            verdict.quit = true;
            break;
        }
        const auto& match = state_["match"];
        const auto& tanks = state_["tanks"];
        const bool won = (match.is_object() && !match["winner"].is_null()) ||
                         (tanks.is_object() && !tanks["winner"].is_null());
        // Counts the change from no winner to a winner; the result stays in the state for many
        // rounds.
        if (won && !wasWon) ++verdict.matchesFinished;
        wasWon = won;
        const bool inRoom = state_.is_object() && !state_.value("room", drive::Json()).is_null();
        if (inRoom && !wasInRoom) ++verdict.roomsJoined;
        wasInRoom = inRoom;

        const std::string progress = Progress();
        if (progress != lastProgress) {
            lastProgress = progress;
            sinceProgress = 0;
        } else if (!paused_ && !offline_) {
            // While paused or offline a still screen is expected. That time is not added, but what
            // had gathered before is kept.
            sinceProgress += spent;
        }
        // With no pace, or up to 4, the limit is 600 seconds. At a pace of 10 it is 1500, because
        // the server's 150 real seconds take that much game time.
        if (sinceProgress > std::max(kStallSeconds, kSeatKeptRealSeconds * leaning_.pace)) {
            verdict.stalled = true;
            verdict.problem = "no way out of " + progress;
            Shoot("stall");
            break;
        }
    }
    // Filled in after the loop, so a quit and a stall report their time and commands as well.
    verdict.gameSeconds = gameSeconds_;
    verdict.commands = commands_;
    return verdict;
}

}  // namespace pellamora::monkey
