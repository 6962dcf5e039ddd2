// pellamora-server: rooms, chat and the publisher's files on one port. See docs/server.md.
#include <cstdio>
#include <system_error>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include "rooms/server/server.h"

namespace {

namespace fs = std::filesystem;

// Resolves the installed folder from the place of the running executable, not from the working
// directory, and falls back to the source folder when that is no directory. The error_code
// overloads keep a failed lookup from throwing.
fs::path DefaultFiles() {
    std::error_code error;
    const fs::path installed =
        fs::read_symlink("/proc/self/exe", error).parent_path() / PELLAMORA_INSTALLED_FILES;
    return fs::is_directory(installed, error) ? installed.lexically_normal() : PELLAMORA_SOURCE_FILES;
}

// The usual soft limit is 1024 descriptors, and each connection takes one.
void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    // Raising the soft limit up to the hard one needs no privilege. A failure is ignored, and the
    // server runs with the limit it has.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

// The function-level try turns an exception from any step, such as a port already in use, into one
// line on stderr and exit code 1.
int main(int argc, char** argv) try {
    rooms::ServerOptions options{.files = DefaultFiles(), .stopOnSignals = true};
    std::string listen = rooms::Endpoint{"127.0.0.1", rooms::kDefaultPort}.ToString();
    int idleSeconds = 0;
    bool detach = false;

    CLI::App flags("Pellamora's server: rooms, chat and the publisher's files on one port.",
                   "pellamora-server");
    flags.set_version_flag("--version", PELLAMORA_VERSION);
    // Must precede the options, which copy these defaults as they are added; it makes the help
    // text show their initial values.
    flags.option_defaults()->always_capture_default();
    flags
        .add_option("--listen", listen,
                    "Address and port; 0.0.0.0 lets other machines in, port 0 takes a free one")
        ->type_name("HOST:PORT")
        ->check(
            [](const std::string& text) { return rooms::ParseEndpoint(text) ? "" : "expected HOST:PORT"; });
    flags.add_option("--files", options.files, "The folder served over HTTP")->check(CLI::ExistingDirectory);
    flags.add_option("--max-connections", options.maxConnections, "In all; also the most rooms")
        ->check(CLI::Range(1, 1'000'000));
    flags
        .add_option("--max-per-address", options.maxConnectionsPerAddress,
                    "Connections from one other machine")
        ->check(CLI::Range(1, 1'000'000));
    flags
        .add_option("--max-idle-rooms-per-address", options.maxIdleRoomsPerAddress,
                    "Rooms that one other machine created and has no active player in")
        ->check(CLI::Range(1, 1'000'000));
    flags.add_option("--exit-when-idle", idleSeconds, "Exit after this long without a visitor; 0 is never")
        ->type_name("SECONDS")
        ->check(CLI::Range(0, 86'400));
    flags.add_flag("--detach", detach, "Go into the background once the port is ours");
    // Returns from main on --help, --version or a bad flag, so nothing below has run by then.
    CLI11_PARSE(flags, argc, argv);
    if (idleSeconds > 0) options.exitWhenIdle = std::chrono::seconds(idleSeconds);

    RaiseDescriptorLimit();
    // The check on --listen has already refused text that does not parse, and the default parses
    // too, so the optional holds a value.
    rooms::Endpoint endpoint = *rooms::ParseEndpoint(listen);
    rooms::ListeningSocket socket(endpoint);
    endpoint.port = socket.Port();
    const auto announce = [&] {
        fmt::print("Listening on ws://{}, serving {}\n", endpoint.ToString(), options.files.string());
        // Output to a pipe is buffered in blocks, and a program waiting for this line would not
        // see it without the flush.
        std::fflush(stdout);
    };
    // The order matters: daemon sends stdout to /dev/null, so the announcement comes first, and it
    // forks, so any thread of a Server built earlier would be missing from the child. The port is
    // already listening when the parent exits. The argument 1 keeps the working directory, so a
    // relative --files still resolves.
    if (detach) {
        announce();
        if (daemon(1, 0) != 0) throw std::system_error(errno, std::generic_category(), "cannot detach");
    }
    rooms::Server server(std::move(socket), options);
    // In the foreground the line waits until the Server has been constructed, so it is not printed
    // if that throws.
    if (!detach) announce();
    server.Run();
} catch (const std::exception& error) {
    fmt::print(stderr, "pellamora-server: {}\n", error.what());
    return 1;
}
