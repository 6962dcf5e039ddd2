/*
 * Plays online matches with several app processes, and with bare clients as extra peers, on one
 * server. Seat 0 hosts a friends match and the other seats join with its room code. The table's
 * waits go through StepUntil, which steps the seats together and services the peers, so that no
 * player stands still while another is waited for. A seat with speed 0 no longer counts when
 * boards are compared or dice are looked for.
 */
#include "support/app/online_match.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include "app/flags.h"
#include "drive/driver.h"
#include "engine/storage/data_node.h"
#include "rooms/client/websocket_transport.h"
#include "support/app/road.h"
#include "support/app/seats.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

constexpr double kStepSeconds = 0.4;
constexpr std::chrono::minutes kPatience{4};

/// What all screens must agree on.
Json BoardOf(const SteeredApp& app) {
    Json match = app.State()["match"];
    // Left out so that screens which differ only in the roll still agree. A match that is null has
    // nothing to erase.
    if (match.is_object()) match.erase("roll");
    return match;
}

}  // namespace

EventDrivenAssets::EventDrivenAssets() {
    const fs::path assets = pellamora::DefaultAssetsFolder();
    for (const fs::path& entry : fs::directory_iterator(assets)) {
        // Links stand in for the usual assets, except for the settings: writing through a link
        // would change the real file.
        if (entry.filename() != "settings.toml") fs::create_symlink(entry, folder_ / entry.filename());
    }
    std::ifstream usual(assets / "settings.toml");
    std::ofstream changed(folder_ / "settings.toml");
    for (std::string line; std::getline(usual, line);) {
        // Replaces the whole line, whatever its value was, and copies the others as they are.
        changed << (line.starts_with("event_driven_match") ? "event_driven_match = true" : line) << '\n';
    }
}

Table::Table(int players, const std::vector<std::string>& moreFlags) {
    // Seat 0 gets seed 1 and the name "Player 1", and so on, so each seat has its own.
    for (int seed = 1; seed <= players; ++seed) {
        const AppOptions options{.seed = seed, .server = server.Address(), .moreFlags = moreFlags};
        AppProcess& app = *seats_.emplace_back(Seat{std::make_unique<AppProcess>(options)}).app;
        app.Do(fmt::format("pref string PLAYERNAME Player {}", seed));
        UnlockAllBoards(app);
        ReachMainMenu(app);
    }
}

void Table::StartFriendsMatch(const std::string& board) {
    GatherFriends(board);
    StartGathered(static_cast<int>(seats_.size()));
}

void Table::GatherFriends(const std::string& board) {
    AppProcess& host = (*this)[0];
    TapPastAds(host, "Friends");
    TapWhenReady(0, "CreateRoom");
    StepUntil("the room", [&] { return host.State()["screen"] == "LevelSelection"; });
    ChooseBoard(host, board);

    for (int seat = 1; seat < std::ssize(seats_); ++seat) {
        AppProcess& guest = (*this)[seat];
        TapPastAds(guest, "Friends");
        TapWhenReady(seat, "JoinTab");
        TapWhenReady(seat, "RoomCode");
        // Goes into the field that was tapped just before. The host's state supplies the code.
        guest.Do("type " + host.State()["room"].get<std::string>());
        TapWhenReady(seat, "JoinRoom");
        // Waits for each guest before the next one begins, so they enter in the order of their
        // seats.
        StepUntil("the guest", [&] { return !guest.State()["room"].is_null(); });
    }
}

// The count takes in peers as well as seats: three seats and one peer make 4, and then nobody
// taps.
void Table::StartGathered(int players) {
    // A full room starts by itself.
    if (players < 4) TapWhenReady(0, "Start");
    WaitForTheBoard();
}

rooms::Client& Table::AddPeer(const std::string& nickname) {
    std::ifstream file(fs::path(pellamora::DefaultAssetsFolder()) / "settings.toml");
    const std::string settings{std::istreambuf_iterator<char>(file), {}};
    // Read from the settings file, so that the peer's version follows the one set there.
    const std::string version =
        engine::DataNode::Parse(settings, "settings.toml")["server"]["game_version"].Text();
    // The peer has to be in the list before the waits below, because StepUntil services only the
    // peers it finds there. The table owns it, so the returned reference lasts no longer than the
    // table.
    rooms::Client& peer = *peers_.emplace_back(std::make_unique<rooms::Client>(
        std::make_unique<rooms::WebSocketTransport>(), server.Address(), version));
    peer.SetNickname(nickname);
    peer.Connect();
    StepUntil("the peer's connection", [&] { return peer.IsConnectedAndReady(); });
    peer.JoinRoom((*this)[0].State()["room"]);
    StepUntil("the peer in the room", [&] { return peer.InRoom(); });
    return peer;
}

void Table::StartPublicMatch(const std::string& board) {
    for (int seat = 0; seat < std::ssize(seats_); ++seat) {
        TapPastAds((*this)[seat], "Online");
        ChooseBoard((*this)[seat], board);
        TapWhenReady(seat, "Start");
        // The next seat begins only when this one is in a room.
        StepUntil("a room", [&] { return !(*this)[seat].State()["room"].is_null(); });
    }
    WaitForTheBoard();
}

void Table::WaitForTheBoard() {
    StepUntil("the board", [this] { return AllHave("scene", "Gameplay") && AllHave("screen", nullptr); });
}

void Table::TapWhenReady(int seat, const std::string& id) {
    // The condition does the tapping, and all seats go on stepping between attempts.
    StepUntil("the control " + id, [&] { return !(*this)[seat].Try("tap " + id).contains("error"); });
}

void Table::Kill(int seat) {
    (*this)[seat].Kill();
    // From here on AllHave, Boards and DiceToTap pass over the seat, whose process can no longer
    // answer commands.
    SetSpeed(seat, 0);
}

void Table::StepAll() {
    StepSeats(seats_, kStepSeconds);
}

void Table::StepUntil(const std::string& what, const std::function<bool()>& isSo) {
    StepSeatsUntil(seats_, kStepSeconds, kPatience, what, [&] {
        // Peers are serviced before the question, so that it is asked about their latest state.
        for (const auto& peer : peers_) peer->Service();
        return isSo();
    });
}

// Gives the dice of the player on turn if this seat can tap them, such as "Dice:2" on turn 2, and
// otherwise an empty string.
std::string Table::DiceToTap(Seat& seat) {
    const Json match = seat.app->State()["match"];
    if (seat.speed == 0 || match.is_null()) return {};
    const std::string id = "Dice:" + match["turn"].dump();
    return seat.app->CanTap(id) ? id : "";
}

void Table::PlayUntil(const std::string& what, const std::function<bool()>& isSo) {
    StepUntil(what, [&] {
        // Asked before any tap, so that no further roll is made once the goal is reached.
        if (isSo()) return true;
        for (Seat& seat : seats_) {
            if (const std::string dice = DiceToTap(seat); !dice.empty()) seat.app->Tap(dice);
        }
        return false;
    });
}

bool Table::AllHave(const std::string& key, const Json& value) const {
    return std::ranges::all_of(
        seats_, [&](const Seat& seat) { return seat.speed == 0 || seat.app->State()[key] == value; });
}

std::vector<Json> Table::Boards() const {
    std::vector<Json> boards;
    for (const Seat& seat : seats_) {
        // The list has no gaps for seats left out, so an index here need not be a seat number.
        if (seat.speed > 0) boards.push_back(BoardOf(*seat.app));
    }
    return boards;
}

Json Table::PlayToTheEnd() {
    const auto agree = [this] {
        const std::vector<Json> boards = Boards();
        // Compares with the first board, so at least one seat must still be playing.
        return std::ranges::count(boards, boards.front()) == std::ssize(boards);
    };
    for (int rolls = 0;; ++rolls) {
        auto next = seats_.end();
        StepUntil("a roll or the result", [&] {
            // The condition also picks the seat that will roll. The end of the list is left over
            // only when every playing seat shows the result.
            next = std::ranges::find_if(seats_, [&](Seat& seat) { return !DiceToTap(seat).empty(); });
            return next != seats_.end() || AllHave("popup", "GameOver");
        });
        // Two rolls in three do not wait, so that moves also reach screens that are still in mid-walk.
        if (next == seats_.end() || rolls % 3 == 0) StepUntil("the boards to agree", agree);
        // The boards have just been made to agree, so the first one speaks for all.
        if (next == seats_.end()) return Boards().front();
        // Looked up again, since the steps spent waiting for agreement may have changed what can
        // be tapped, and Tap throws when refused.
        if (const std::string dice = DiceToTap(*next); !dice.empty()) next->app->Tap(dice);
    }
}

}  // namespace testing_support
