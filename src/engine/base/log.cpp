/*
 * Writes the engine's log lines to standard error, or to a sink set in its place. For standard
 * error, Write passes the line through Render, which turns tags into terminal codes or drops them.
 * The settings sit in one Console, whose mutex is held for each access. The stream is opened at
 * first use or by HoldStream, and must be held before standard error is sent elsewhere.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/fatal.h"

namespace engine {
namespace {

struct Console {
    std::mutex mutex;
    console::Sink sink;
    bool enabled = true;
    std::FILE* stream = nullptr;
    bool isTerminal = false;

    /// With the mutex held.
    std::FILE* Stream() {
        if (stream) return stream;
        // A descriptor of its own still leads to the old place after QuietErrors has pointed
        // standard error at nothing. If it cannot be had, stderr itself serves.
        const int own = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        stream = own < 0 ? nullptr : fdopen(own, "w");
        if (!stream) {
            if (own >= 0) close(own);
            stream = stderr;
        }
        std::setvbuf(stream, nullptr, _IOLBF, 0);
        isTerminal = isatty(fileno(stream)) != 0;
        return stream;
    }
};

Console& TheConsole() {
    static Console instance;
    return instance;
}

/// The terminal code for a tag, or null for text that only looks like one.
const char* TerminalCode(std::string_view tag) {
    static const std::map<std::string_view, const char*> kCodes{{"<b>", "\033[1m"},
                                                                {"</b>", "\033[22m"},
                                                                {"</color>", "\033[39m"},
                                                                {"<color=white>", "\033[39m"},
                                                                {"<color=yellow>", "\033[93m"},
                                                                {"<color=red>", "\033[91m"},
                                                                {"<color=navy>", "\033[34m"},
                                                                {"<color=darkblue>", "\033[94m"},
                                                                {"<color=maroon>", "\033[31m"},
                                                                {"<color=teal>", "\033[36m"}};
    if (const auto found = kCodes.find(tag); found != kCodes.end()) return found->second;
    // An unknown colour gives an empty code, so its tag is dropped; null leaves the text to be
    // printed as it stands.
    return tag.starts_with("<color=") ? "" : nullptr;
}

}  // namespace

std::string_view Prefix(Severity severity) {
    if (severity == Severity::Plain) return "";
    return severity == Severity::Warning ? "Warning: " : "Error: ";
}

std::string console::Render(std::string_view line, bool withColours) {
    std::string result;
    while (!line.empty()) {
        // Without a closing bracket, find gives npos and npos + 1 is 0, so the tag is empty and
        // the opening bracket is printed.
        const std::string_view tag = line.front() == '<' ? line.substr(0, line.find('>') + 1) : "";
        if (const char* code = tag.empty() ? nullptr : TerminalCode(tag)) {
            if (withColours) result += code;
            line.remove_prefix(tag.size());
        } else {
            result += static_cast<unsigned char>(line.front()) < ' ' ? ' ' : line.front();
            line.remove_prefix(1);
        }
    }
    return result;
}

void console::Write(Severity severity, std::string_view line) {
    Console& console = TheConsole();
    const std::scoped_lock lock(console.mutex);
    if (!console.enabled) return;
    // The sink gets the tags untouched and runs with the mutex held, so it must not write to the
    // console itself.
    if (console.sink) return console.sink(severity, line);

    std::FILE* stream = console.Stream();
    std::fputs(fmt::format("{}{}\n", Prefix(severity), Render(line, console.isTerminal)).c_str(), stream);
}

void console::HoldStream() {
    const std::scoped_lock lock(TheConsole().mutex);
    TheConsole().Stream();
}

void console::SetEnabled(bool enabled) {
    const std::scoped_lock lock(TheConsole().mutex);
    TheConsole().enabled = enabled;
}

void console::Redirect(Sink sink) {
    const std::scoped_lock lock(TheConsole().mutex);
    TheConsole().sink = std::move(sink);
}

void Fatal(const char* what) {
    // Goes past the console and its mutex, so it works even on a thread that holds the mutex.
    std::fprintf(stderr, "Internal error: %s\n", what);
    std::abort();
}

}  // namespace engine
