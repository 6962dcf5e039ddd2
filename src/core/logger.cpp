/*
 * Filters log lines, formats them with the name and colour of their filter, and passes them to the
 * engine's console by severity.
 */
#include "core/logger.h"

#include "engine/scene/game_object.h"

namespace pellamora::CLogger {

void CustomLogger::Write(engine::Severity severity, std::string_view message, Context context) const {
    logHandler(severity, context ? fmt::format("{} ({})", message, context->name) : std::string(message));
}

SNLLogger::SNLLogger() : customLogger_{engine::console::Write} {
    // The table must be filled before the first line is logged, because Log looks up its style
    // there.
    SetupLogColors();
    SetIsLogEnabled(true);
    Log(CLogger::LogFilter::Info, "Logger Initialized");
}

void SNLLogger::SetupLogColors() {
    using enum CLogger::LogFilter;
    logColors_ = {{Info, {"Info", "white"}},
                  {Warning, {"Warning", "yellow"}},
                  {Error, {"Error", "red"}},
                  {Gameplay, {"Gameplay", "darkblue"}},
                  {Network, {"Network", "navy"}},
                  {Audio, {"Audio", "maroon"}},
                  {UI, {"UI", "teal"}}};
}

void SNLLogger::Log(CLogger::LogFilter filter, std::string_view message, Context context) {
    // Passes only when the filter adds no new bit. With Info and Error enabled the mask is 5:
    // Error gives 5 | 4 = 5 and is written, Warning gives 5 | 2 = 7 and is dropped.
    if ((LogFilter | filter) != LogFilter) return;
    // Throws for a filter without an entry, so a new filter needs one in SetupLogColors.
    const Style style = logColors_.at(filter);
    const std::string line = GetFormattedMessage(style.name, style.colour, message);
    switch (filter) {
        case CLogger::LogFilter::Error: return customLogger_.LogError(line, context);
        case CLogger::LogFilter::Warning: return customLogger_.LogWarning(line, context);
        default: return customLogger_.Log(line, context);
    }
}

std::string SNLLogger::GetFormattedMessage(std::string_view filter, std::string_view colour,
                                           std::string_view message) {
    return fmt::format("<b>[{}] <color={}>{}</color></b>", filter, colour, message);
}

}  // namespace pellamora::CLogger
