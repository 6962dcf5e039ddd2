/*
 * Runs several tank game apps against one server and plays them through a room to the podium. The
 * waits go through StepUntil, which steps the running seats between checks of a condition, so the
 * other apps keep moving while one seat waits. Playing decides which boards are compared: stopped
 * seats and those off the board are left out. StartQuickMatch or StartPrivateRoom must come before
 * PlayToPodium, which expects seats in the game.
 */
#include "support/app/tank_table.h"

#include <chrono>

#include "drive/driver.h"
#include "support/app/road.h"
#include "support/app/seats.h"

namespace testing_support {
namespace {

// Scaled by a seat's speed: at speed 2 an app runs 0.8 seconds while the others run 0.4.
constexpr double kStepSeconds = 0.4;
constexpr std::chrono::minutes kPatience{2};

bool OnBoard(const SteeredApp& app) {
    return app.State()["scene"] == "Brastow_GamePlay_Quick" && app.State()["tanks"].is_object();
}

}  // namespace

Json TankBoardOf(const SteeredApp& app) {
    Json tanks = app.State()["tanks"];
    // Screens that differ in the roll alone still count as agreeing.
    if (tanks.is_object()) tanks.erase("roll");
    return tanks;
}

TankTable::TankTable(int players, int inProcessSeat) {
    for (int seat = 0; seat < players; ++seat) {
        // Seat 0 gets seed 1 and seat 1 seed 2, so the apps do not share a seed.
        const AppOptions options{.seed = seat + 1, .server = server.Address()};
        std::unique_ptr<SteeredApp> app;
        if (seat == inProcessSeat) {
            app = std::make_unique<App>(options);
        } else {
            app = std::make_unique<AppProcess>(options);
        }
        LaunchIntoBrastow(*seats_.emplace_back(Seat{std::move(app)}).app);
    }
}

void TankTable::EnterOnline(int seat, int roomSize) {
    TapWhenReady(seat, "Play");
    (*this)[seat].Step(0.5);  // while the panel grows, a tap may land on its neighbour
    TapWhenReady(seat, "Mode:Online" + std::to_string(roomSize));
}

void TankTable::StartQuickMatch() {
    for (int seat = 0; seat < Size(); ++seat) {
        EnterOnline(seat, Size());
        TapWhenReady(seat, "QuickMatch");
        StepUntil("a room", [&] { return !(*this)[seat].State()["room"].is_null(); });
    }
    WaitForTheBoard();
}

void TankTable::StartPrivateRoom() {
    SteeredApp& host = (*this)[0];
    EnterOnline(0, Size());
    TapWhenReady(0, "CreateRoom");
    StepUntil("the room", [&] { return !host.State()["room"].is_null(); });
    const std::string code = host.State()["room"];

    for (int seat = 1; seat < Size(); ++seat) {
        // The one who joins plays the host's size, whatever they picked.
        EnterOnline(seat, Size() == 2 ? 3 : 2);
        TapWhenReady(seat, "RoomCode");
        (*this)[seat].Do("type " + code);
        TapWhenReady(seat, "JoinRoom");
        StepUntil("the guest", [&] { return !(*this)[seat].State()["room"].is_null(); });
    }
    WaitForTheBoard();
}

void TankTable::WaitForTheBoard() {
    StepUntil("the board", [this] {
        return std::ranges::all_of(seats_, [](const Seat& seat) { return OnBoard(*seat.app); });
    });
}

void TankTable::TapWhenReady(int seat, const std::string& id) {
    // The tap itself is the check: it is tried again after each step until the reply holds no
    // error, so it succeeds just once.
    StepUntil("the control " + id, [&] { return !(*this)[seat].Try("tap " + id).contains("error"); });
}

void TankTable::Kill(int seat) {
    // The cast throws for an in-process seat, which has no process to kill. Speed 0 then keeps the
    // dead app from being stepped.
    dynamic_cast<AppProcess&>((*this)[seat]).Kill();
    SetSpeed(seat, 0);
}

std::vector<int> TankTable::Playing() const {
    std::vector<int> playing;
    for (int seat = 0; seat < Size(); ++seat) {
        if (seats_[seat].speed > 0 && OnBoard(*seats_[seat].app)) playing.push_back(seat);
    }
    return playing;
}

void TankTable::StepAll() {
    StepSeats(seats_, kStepSeconds);
}

void TankTable::StepUntil(const std::string& what, const std::function<bool()>& isSo) {
    StepSeatsUntil(seats_, kStepSeconds, kPatience, what, isSo);
}

bool TankTable::TakeTurn(Seat& seat) {
    if (seat.speed == 0 || seat.idle || !OnBoard(*seat.app)) return false;
    for (const std::string& id : seat.app->ControlIds()) {
        if (id != "Dice" && !id.starts_with("Tank:")) continue;
        seat.app->Tap(id);
        return true;
    }
    return false;
}

void TankTable::PlayUntil(const std::string& what, const std::function<bool()>& isSo) {
    StepUntil(what, [&] {
        // Checked before the taps, so nobody moves once the condition holds.
        if (isSo()) return true;
        for (Seat& seat : seats_) TakeTurn(seat);
        return false;
    });
}

bool TankTable::BoardsAgree() const {
    std::vector<Json> boards;
    for (int seat : Playing()) boards.push_back(TankBoardOf(*seats_[seat].app));
    // All are compared with the first, so at least one seat must be playing.
    return std::ranges::count(boards, boards.front()) == std::ssize(boards);
}

Json TankTable::PlayToPodium() {
    const auto over = [this] {
        const std::vector<int> playing = Playing();
        return std::ranges::all_of(
            playing, [&](int seat) { return !seats_[seat].app->State()["tanks"]["winner"].is_null(); });
    };
    for (int turns = 0;; ++turns) {
        auto next = seats_.end();
        StepUntil("the dice or the podium", [&] {
            next = std::ranges::find_if(seats_, [](const Seat& seat) {
                return seat.speed > 0 && !seat.idle && OnBoard(*seat.app) && seat.app->CanTap("Dice");
            });
            // With no dice ready, a tank may have to be picked, so the seats tap on. Dice that are
            // found stay untapped until after any comparison of the boards.
            if (next == seats_.end()) {
                for (Seat& seat : seats_) TakeTurn(seat);
            }
            return next != seats_.end() || over();
        });
        // Two turns in three start at once, so that rolls also reach screens still in mid-drive.
        if (next == seats_.end() || turns % 3 == 0)
            StepUntil("the boards to agree", [&] { return BoardsAgree(); });
        if (next == seats_.end()) return TankBoardOf(*seats_[Playing().front()].app);
        TakeTurn(*next);
    }
}

}  // namespace testing_support
