#pragma once

#include <map>
#include <string>
#include <string_view>

namespace device {

enum class AnalyticsLogLevel { Error, Warning, Info, Verbose };

struct AnalyticsSession {
    bool crashReporting = false;
    bool logEnabled = false;
    AnalyticsLogLevel logLevel = AnalyticsLogLevel::Warning;
    std::string apiKey;
};

/// The analytics service that is started with a key and takes a table of parameters.
class ITableAnalytics {
public:
    virtual ~ITableAnalytics() = default;

    virtual void Start(const AnalyticsSession& session) = 0;
    virtual void LogEvent(std::string_view name, const std::map<std::string, std::string>& parameters) = 0;
};

/// The analytics service that needs no start and takes at most one parameter.
class IPairAnalytics {
public:
    virtual ~IPairAnalytics() = default;

    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;
};

}  // namespace device
