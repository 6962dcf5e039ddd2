#include "monkey/player.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include <fmt/format.h>

namespace pellamora::monkey {
namespace {

constexpr double kFrame = drive::Driver::kFrameSeconds;
/// Ten minutes of the app's own time with nothing changing, however it is poked, is a screen with no way out.
constexpr double kStallSeconds = 600;
constexpr float kScreenWidth = 540, kScreenHeight = 960;

/// Controls that move a game along are worth pressing more often than those that leave it.
double WeightOf(const std::string& id, bool online, bool playing) {
    if (playing && (id == "Leave" || id == "Home" || id == "Back")) return 0.2;
    if (id == "NativeAd" || id == "OpenAd") return 0.3;
    static const std::array<std::pair<std::string_view, double>, 13> kWeights{{
        {"Dice", 12},
        {"Tank:", 8},
        {"Start", 6},
        {"Replay", 4},
        {"Play", 4},
        {"Board:", 3},
        {"Mode:", 3},
        {"Players:", 3},
        {"Theme:", 3},
        {"Done", 3},
        {"Leave", 1},
        {"Home", 1},
        {"CloseTutorial", 2},
    }};
    if (online && (id == "Online" || id == "QuickMatch" || id.starts_with("Mode:Online"))) return 10;
    for (const auto& [prefix, weight] : kWeights)
        if (id.starts_with(prefix)) return weight;
    return 2;
}

}  // namespace

Player::Player(const LaunchOptions& options, unsigned seed, const std::string& tracePath)
    : driver_(options),
      online_(!options.server.empty()),
      random_(seed),
      trace_(tracePath, std::ios::app),
      shotsFolder_(std::filesystem::path(tracePath).parent_path().string()) {}

drive::Json Player::Send(const std::string& command) {
    trace_ << command << std::endl;
    ++commands_;
    drive::Json answer = driver_.Execute(command);
    state_ = answer["state"];
    if (answer.contains("controls")) controls_ = answer["controls"];
    return answer;
}

std::string Player::RandomText() {
    static const std::array<std::string_view, 10> kPieces{"a",  "Zoë", "مرحبا", "سلام",       "Привет",
                                                          "👍", "  ",  "x\ty",  "0123456789", "ñandú"};
    std::string text;
    const int count = std::uniform_int_distribution(1, 4)(random_);
    for (int i = 0; i < count; ++i)
        text += kPieces[std::uniform_int_distribution<size_t>(0, kPieces.size() - 1)(random_)];
    return text;
}

std::string Player::TapSomething() {
    Send("controls");
    if (!controls_.is_array() || controls_.empty()) return "";
    std::vector<double> weights;
    for (const auto& control : controls_)
        weights.push_back(WeightOf(control["id"].get<std::string>(), online_, Playing()));
    const auto pick = std::discrete_distribution<size_t>(weights.begin(), weights.end())(random_);
    const std::string id = controls_[pick]["id"].get<std::string>();
    return id.empty() ? "" : "tap " + id;
}

std::string Player::ChooseCommand() {
    auto chance = [this](double p) { return std::bernoulli_distribution(p)(random_); };
    auto coordinate = [this](float limit) {
        return std::lround(std::uniform_real_distribution<float>(0, limit)(random_));
    };
    if (paused_) {
        if (!chance(0.3))
            return fmt::format("step {:.2f}", std::uniform_real_distribution(0.5, 20.0)(random_));
        paused_ = false;
        return "pause off";
    }
    if (offline_ && chance(0.1)) {
        offline_ = false;
        return "network on";
    }
    // In a game it mostly plays, so that games reach their end; elsewhere it wanders.
    const double roll = std::uniform_real_distribution(0.0, 1.0)(random_) * (Playing() ? 0.6 : 1.0);
    if (roll < 0.55 || (Playing() && chance(0.9))) {
        if (auto tap = TapSomething(); !tap.empty()) return tap;
    }
    if (roll < 0.61) return fmt::format("tap {} {}", coordinate(kScreenWidth), coordinate(kScreenHeight));
    if (roll < 0.66) {
        return fmt::format("drag {} {} {} {}", coordinate(kScreenWidth), coordinate(kScreenHeight),
                           coordinate(kScreenWidth), coordinate(kScreenHeight));
    }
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
        paused_ = true;
        return "pause on";
    }
    if (roll < 0.87) {
        offline_ = !offline_;
        return offline_ ? "network off" : "network on";
    }
    return fmt::format("step {:.2f}", std::uniform_real_distribution(0.05, 2.0)(random_));
}

bool Player::Playing() const {
    if (!state_.is_object()) return false;
    constexpr std::array kGames{"match", "tanks"};
    return std::ranges::any_of(kGames, [&](const char* game) {
        const auto state = state_.value(game, drive::Json());
        return state.is_object() && state["winner"].is_null();
    });
}

std::string Player::Progress() const {
    drive::Json progress = state_;
    progress.erase("objects");
    progress.erase("routines");
    progress.erase("pictures");
    return progress.dump();
}

void Player::Shoot(const std::string& name) {
    driver_.Execute(fmt::format("shot {}/{}.png", shotsFolder_, name));
}

Verdict Player::Play(double gameSeconds) {
    Verdict verdict;
    std::string lastProgress;
    double sinceProgress = 0;
    bool wasWon = false;
    bool wasInRoom = false;
    while (gameSeconds_ < gameSeconds) {
        const std::string command = ChooseCommand();
        Send(command);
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
            Send(fmt::format("step {:.2f}", breath));
            spent += breath;
        }
        gameSeconds_ += spent;

        if (state_.value("quit", false)) {
            verdict.quit = true;
            break;
        }
        const auto& match = state_["match"];
        const auto& tanks = state_["tanks"];
        const bool won = (match.is_object() && !match["winner"].is_null()) ||
                         (tanks.is_object() && !tanks["winner"].is_null());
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
            sinceProgress += spent;
        }
        if (sinceProgress > kStallSeconds) {
            verdict.stalled = true;
            verdict.problem = "no way out of " + progress;
            Shoot("stall");
            break;
        }
    }
    verdict.gameSeconds = gameSeconds_;
    verdict.commands = commands_;
    return verdict;
}

}  // namespace pellamora::monkey
