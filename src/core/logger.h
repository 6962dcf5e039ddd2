#pragma once

#include <functional>
#include <map>
#include <string>

#include <fmt/core.h>

#include "engine/base/log.h"

namespace engine {
class GameObject;
}

namespace pellamora {
namespace CLogger {

enum class LogFilter { Info = 1, Warning = 2, Error = 4, Gameplay = 8, Network = 16, Audio = 32, UI = 64 };

constexpr LogFilter operator|(LogFilter a, LogFilter b) {
    return static_cast<LogFilter>(static_cast<int>(a) | static_cast<int>(b));
}

inline constexpr auto kAllFilters = static_cast<LogFilter>(127);

/// The object that a line is about, if any.
using Context = const engine::GameObject*;

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(LogFilter filter, std::string_view message, Context context = nullptr) = 0;
};

/// Hands finished lines to the engine's console, by severity.
class CustomLogger {
public:
    std::function<void(engine::Severity, std::string_view)> logHandler;

    /// Switches the whole console.
    static void SetLogEnabled(bool enabled) { engine::console::SetEnabled(enabled); }
    void Log(std::string_view message, Context context) const {
        Write(engine::Severity::Plain, message, context);
    }
    void LogWarning(std::string_view message, Context context) const {
        Write(engine::Severity::Warning, message, context);
    }
    void LogError(std::string_view message, Context context) const {
        Write(engine::Severity::Error, message, context);
    }

private:
    void Write(engine::Severity severity, std::string_view message, Context context) const;
};

/// Filters lines, and tags each with the name and colour of its filter.
class SNLLogger final : public ILogger {
public:
    SNLLogger();

    /// The filters whose lines are written.
    CLogger::LogFilter LogFilter = kAllFilters;

    void Log(CLogger::LogFilter filter, std::string_view message, Context context = nullptr) override;
    void SetIsLogEnabled(bool enabled) { CustomLogger::SetLogEnabled(enabled); }
    static std::string GetFormattedMessage(std::string_view filter, std::string_view colour,
                                           std::string_view message);

private:
    struct Style {
        std::string_view name;
        std::string_view colour;
    };

    void SetupLogColors();

    CustomLogger customLogger_;
    std::map<CLogger::LogFilter, Style> logColors_;
};

}  // namespace CLogger

using CLogger::LogFilter;

}  // namespace pellamora
