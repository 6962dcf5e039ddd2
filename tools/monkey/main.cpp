// pellamora-monkey: a seeded careless player for the whole app. See docs/testing.md.
#include <filesystem>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/flags.h"
#include "monkey/player.h"

namespace {

namespace fs = std::filesystem;

// The exit codes by which a launch tells the parent how it ended. Only `kQuit` leads to another
// launch.
enum Outcome { kPlayedOut = 0, kProblem = 1, kQuit = 3 };

struct Run {
    double hours = 1;
    unsigned seed = 1;
    fs::path folder = "monkey";
    std::string server, language = "en";
    pellamora::monkey::Leaning leaning;
};

/// One launch of the app, in a process of its own so that the sanitizers judge each exit. It adds the game
/// time that it spent to the folder's tally.
int Launch(const Run& run, int launch, double secondsLeft) {
    // The list must be complete before pointers into its strings are taken below, since adding
    // words could move them.
    std::vector<std::string> words{"pellamora-monkey",
                                   "--data-dir",
                                   (run.folder / "data").string(),
                                   "--seed",
                                   std::to_string(run.seed + launch),
                                   "--lang",
                                   run.language};
    if (!run.server.empty()) words.insert(words.end(), {"--server", run.server});
    std::vector<const char*> flags;
    flags.reserve(words.size());
    for (const auto& word : words) flags.push_back(word.c_str());
    const auto parsed = pellamora::ParseFlags(static_cast<int>(flags.size()), flags.data(), /*driven=*/true);
    // A number instead of options means that the flags already decided the exit. Zero counts as
    // played out, which ends the whole run.
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode ? kProblem : kPlayedOut;

    // The temporary stream closes at the end of the statement, so this heading is in the file
    // before the player appends its commands.
    std::ofstream(run.folder / "trace.txt", std::ios::app)
        << fmt::format("# launch {}: pellamora-drive --data-dir DIR --seed {}\n", launch, run.seed + launch);
    pellamora::monkey::Verdict verdict;
    {
        // The app and the player get different seeds: with seed 7, launch 2 gives the app 9 and
        // the player 7002. The block destroys the player, and the app with it, before the tally is
        // written.
        pellamora::monkey::Player player(std::get<pellamora::LaunchOptions>(parsed), run.seed * 1000 + launch,
                                         (run.folder / "trace.txt").string(), run.leaning);
        verdict = player.Play(secondsLeft);
    }
    // `ReadTally` reads these four numbers in this order.
    std::ofstream(run.folder / "tally.txt", std::ios::app)
        << verdict.gameSeconds << ' ' << verdict.commands << ' ' << verdict.matchesFinished << ' '
        << verdict.roomsJoined << '\n';
    // A problem outranks a quit, so the parent does not start again after one.
    if (!verdict.problem.empty()) {
        fmt::print("seed {}, launch {}: {}\n", run.seed, launch, verdict.problem);
        return kProblem;
    }
    return verdict.quit ? kQuit : kPlayedOut;
}

struct Tally {
    double seconds = 0;
    long commands = 0;
    int won = 0;
    int rooms = 0;
};

// Adds up the launches so far: lines of `1800 900 2 1` and `600 300 1 0` give 2400 seconds, 1200
// commands, 3 games and 1 room. A missing file gives zeros, and a line cut short ends the reading
// without being added.
Tally ReadTally(const fs::path& folder) {
    Tally tally;
    std::ifstream file(folder / "tally.txt");
    double seconds = 0;
    long commands = 0;
    int won = 0;
    int rooms = 0;
    while (file >> seconds >> commands >> won >> rooms) {
        tally.rooms += rooms;
        tally.seconds += seconds;
        tally.commands += commands;
        tally.won += won;
    }
    return tally;
}

}  // namespace

// Each launch is a child process, and the files in the folder carry its results to this loop. An
// exception in a child also ends in the handler below, whose status 1 equals `kProblem`.
int main(int argc, char** argv) try {
    Run run;
    CLI::App cli(
        "Plays the whole app at random, through the real input path, and fails on a crash or a screen "
        "with no way out. When it closes the app, it opens it again on the same data.",
        "pellamora-monkey");
    cli.add_option("--game-hours", run.hours, "How long to play, in the app's own time")
        ->check(CLI::PositiveNumber);
    cli.add_option("--seed", run.seed, "Fixes every choice, and the dice");
    cli.add_option("--out", run.folder,
                   "Gets the data folder, the trace of commands and a picture of a stall");
    cli.add_option("--server", run.server, "The room server, such as ws://127.0.0.1:7654");
    cli.add_option("--lang", run.language, "en, es, pt, ru, ar or fa");
    bool networkCutter = false;
    cli.add_flag("--tanks", run.leaning.tanks, "Plays online tank games, quick matches and private rooms");
    cli.add_flag("--network-cutter", networkCutter,
                 "With --tanks, this player cuts its network now and then, and the others never do");
    cli.add_option(
        "--room-codes", run.leaning.roomCodes,
        "A file shared by a crowd: the codes of the private rooms it creates, for the others to join");
    cli.add_option("--pace", run.leaning.pace, "At most this many game seconds for each real one")
        ->check(CLI::NonNegativeNumber);
    CLI11_PARSE(cli, argc, argv);
    // Without `--tanks` this is true whatever the flag says; with it, only the flag turns it on.
    run.leaning.cutsNetwork = !run.leaning.tanks || networkCutter;

    fs::create_directories(run.folder / "data");
    // An old tally would count against the hours asked for. The data folder stays, so a new run
    // goes on from what an earlier one saved there.
    fs::remove(run.folder / "tally.txt");
    fs::remove(run.folder / "trace.txt");
    for (int launch = 0;; ++launch) {
        // Counted from the file because a child's memory is gone when it exits. Of one hour,
        // launches of 1500 and 1300 seconds leave 800.
        const double secondsLeft = run.hours * 3600 - ReadTally(run.folder).seconds;
        if (secondsLeft <= 0) break;
        // Text still in the buffer at the fork would be printed by both processes.
        std::cout.flush();
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("cannot fork");
        // The child must not return into the loop. `std::exit` still runs the exit handlers, where
        // a leak checker reports.
        if (child == 0) std::exit(Launch(run, launch, secondsLeft));
        int status = 0;
        waitpid(child, &status, 0);
        // A child killed by a signal gets 128 plus its number, as in a shell: a segmentation
        // fault, 11, becomes 139.
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (code == kQuit) continue;
        if (code != kPlayedOut) {
            fmt::print("seed {}: launch {} failed with {}; its commands are in {}\n", run.seed, launch, code,
                       (run.folder / "trace.txt").string());
            return 1;
        }
        // A launch that played out has used up the time it was given.
        break;
    }
    const Tally tally = ReadTally(run.folder);
    fmt::print("seed {}: {:.2f} game hours, {} commands, {} games to a winner, {} rooms\n", run.seed,
               tally.seconds / 3600, tally.commands, tally.won, tally.rooms);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "pellamora-monkey: " << error.what() << "\n";
    return 1;
}
