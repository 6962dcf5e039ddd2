/*
 * Appends sessions and events to a file, one JSON record per line, and drops older lines when the
 * next would exceed maxBytes_.
 */
#include "device/analytics/file_analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace device {
namespace {

using Json = nlohmann::ordered_json;

std::string LineOf(Json record) {
    record["time"] = static_cast<std::int64_t>(engine::Time().UnixTime());
    // The compact dump escapes line breaks inside strings, so the one added here ends the record.
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

void FileAnalytics::Start(const AnalyticsSession& session) {
    // The key is a secret, and stays out of the file.
    Append(LineOf({{"session",
                    {{"crashReporting", session.crashReporting},
                     {"logEnabled", session.logEnabled},
                     {"logLevel", static_cast<int>(session.logLevel)}}}}));
}

void FileAnalytics::LogEvent(std::string_view name, const std::map<std::string, std::string>& parameters) {
    Append(LineOf({{"event", name}, {"parameters", parameters}}));
}

void FileAnalytics::Append(const std::string& line) const {
    // A trim leaves at most half the limit, so a line no longer than the other half fits after it.
    if (line.size() > maxBytes_ / 2) return;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file_, error);
    if (error)
        std::filesystem::create_directories(file_.parent_path(), error);
    else if (size + line.size() > maxBytes_)
        DropOlderHalf();
    std::ofstream(file_, std::ios::app | std::ios::binary) << line;
}

void FileAnalytics::DropOlderHalf() const {
    std::string text = engine::ReadFile(file_).value_or("");
    // Cuts after the first line break in the last maxBytes_ / 2 bytes, so that the rest starts
    // with a whole line. With a limit of 100 and 90 bytes of text, the search starts at 40; a
    // break at 47 leaves the 42 bytes from 48 on.
    const std::size_t cut = text.find('\n', text.size() - std::min<std::size_t>(text.size(), maxBytes_ / 2));
    text.erase(0, cut == text.npos ? cut : cut + 1);
    if (!engine::WriteFileAtomically(file_, text)) engine::LogWarning("Cannot trim {}", file_.string());
}

}  // namespace device
