#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace engine {

enum class Severity { Plain, Warning, Error };

/// The engine's console. Lines may carry <b> and <color=name> tags. Any thread may write.
namespace console {

using Sink = std::function<void(Severity, std::string_view line)>;

void Write(Severity severity, std::string_view line);
void SetEnabled(bool enabled);
/// Sends lines to `sink` in place of standard error; an empty one restores that.
void Redirect(Sink sink);
/// Keeps a stream of its own on what standard error is now, so that the lines still get out while a
/// library's chatter is sent nowhere.
void HoldStream();
/// Turns the tags into terminal colours, or drops them. Control characters never get through.
std::string Render(std::string_view line, bool withColours);

}  // namespace console

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    console::Write(Severity::Plain, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    console::Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    console::Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// "Warning: ", "Error: " or nothing.
std::string_view Prefix(Severity severity);

}  // namespace engine
