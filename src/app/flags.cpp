/*
 * Turns the command line into LaunchOptions, or into an exit code when the run should end at once.
 * The folder defaults are worked out first and the flags overwrite them. Checks attached to the
 * options refuse bad values during the parse, and the window size, taken as text, is converted
 * after it.
 */
#include "app/flags.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "rooms/protocol/address.h"
#include "ui/text/string_table.h"

namespace pellamora {
namespace {

namespace fs = std::filesystem;

constexpr int kUsageExitCode = 2;

std::optional<Vec2> ParseSize(std::string_view text) {
    constexpr int kSmallest = 100;
    constexpr int kLargest = 8192;
    int width = 0;
    int height = 0;
    const char* end = text.data() + text.size();
    const char* cross = std::from_chars(text.data(), end, width).ptr;
    // For 540x960 the first number stops at the x and the second must use up the rest, so
    // 540x960px is refused.
    if (cross == end || *cross != 'x' || std::from_chars(cross + 1, end, height).ptr != end)
        return std::nullopt;
    // Also catches a missing or overflowing number, which from_chars leaves at 0: "540x" passes
    // the test above with a height of 0 and fails here.
    if (std::min(width, height) < kSmallest || std::max(width, height) > kLargest) return std::nullopt;
    return Vec2{width, height};
}

bool IsServerAddress(std::string_view text) {
    return rooms::ParseServerAddress(text).has_value();
}

std::string DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative or empty XDG_DATA_HOME is passed over. With no HOME either, the folder lands
    // under the working directory.
    if (xdg && *xdg == '/') return fs::path(xdg) / "pellamora";
    return fs::path(home ? home : ".") / ".local/share/pellamora";
}

CLI::Validator Requiring(const std::function<bool(const std::string&)>& isGood, const std::string& expected) {
    // CLI11 takes an empty result as a pass and other text as the error. The lambda copies isGood
    // and expected, since it runs after this function has returned.
    return {[=](const std::string& value) {
                return isGood(value) ? "" : "expected " + expected + ", not \"" + value + "\"";
            },
            ""};
}

}  // namespace

std::string DefaultAssetsFolder() {
    std::error_code error;
    const fs::path installed =
        fs::read_symlink("/proc/self/exe", error).parent_path() / PELLAMORA_ASSETS_FROM_PROGRAM;
    // The overload with an error code returns false for a missing folder, which leads to the
    // source tree's assets and not to an exception.
    return fs::is_directory(installed, error) ? installed.lexically_normal().string()
                                              : PELLAMORA_SOURCE_ASSETS;
}

std::variant<LaunchOptions, int> ParseFlags(int argc, const char* const* argv, bool driven) {
    LaunchOptions options{
        .dataFolder = DefaultDataFolder(), .assetsFolder = DefaultAssetsFolder(), .driven = driven};
    std::string size;

    CLI::App cli(driven ? "Pellamora without a window, steered through standard input (see docs/driver.md)"
                        : "Pellamora: Snakes and Ladders, and the Brastow tank race",
                 driven ? "pellamora-drive" : "pellamora");
    cli.set_version_flag("--version", fmt::format("Pellamora {}", AppVersion()));
    // A driven run must name its folder, so the default filled in above serves only the windowed
    // game.
    cli.add_option("--data-dir", options.dataFolder, "Where settings and downloads are kept")
        ->required(driven);
    cli.add_option("--assets", options.assetsFolder, "Where the pictures, sounds and boards are");
    cli.add_option("--seed", options.seed, "Makes the dice repeatable")
        ->check(CLI::NonNegativeNumber.description(""));
    cli.add_option("--size", size, "Of the window, such as 540x960")
        ->check(Requiring([](const std::string& text) { return ParseSize(text).has_value(); },
                          "a size such as 540x960"));
    cli.add_option("--lang", options.language, "en, es, pt, ru, ar or fa; the system's by default")
        ->check(Requiring([](const std::string& name) { return LocaleNamed(name) != nullptr; },
                          "en, es, pt, ru, ar or fa"));
    cli.add_option("--server", options.server, "The room server, such as ws://192.168.0.7:7654")
        ->check(Requiring(IsServerAddress, "ws://host:port or wss://host"));
    cli.add_flag("--developer", options.developer,
                 "Shows the frame rate, a dice field and the board's geometry");

    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // CLI::Success is itself a ParseError, so this handler must stand before the next one.
        // Help and version requests land here; exit() prints their text and returns 0.
        return cli.exit(request);
    } catch (const CLI::ParseError& error) {
        std::fputs(fmt::format("{}: {} (see --help)\n", cli.get_name(), error.what()).c_str(), stderr);
        return kUsageExitCode;
    }
    // Without --size the text is empty and this gives nullopt, which leaves the choice of a
    // default to the code that uses the size.
    options.size = ParseSize(size);
    return options;
}

}  // namespace pellamora
