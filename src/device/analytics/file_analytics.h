#pragma once

#include <cstdint>
#include <filesystem>

#include "device/analytics/analytics.h"

namespace device {

/// Serves as either analytics service by writing a line of JSON for each event. Nothing leaves the device.
class FileAnalytics final : public ITableAnalytics, public IPairAnalytics {
public:
    /// When the file would grow past `maxBytes`, its older half is dropped.
    explicit FileAnalytics(std::filesystem::path file, std::uintmax_t maxBytes = 256 << 10)
        : file_(std::move(file)), maxBytes_(maxBytes) {}

    void Start(const AnalyticsSession& session) override;
    void LogEvent(std::string_view name, const std::map<std::string, std::string>& parameters) override;
    void LogEvent(std::string_view name) override { LogEvent(name, {}); }
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override {
        LogEvent(name, {{std::string(parameter), std::string(value)}});
    }

private:
    void Append(const std::string& line) const;
    void DropOlderHalf() const;

    std::filesystem::path file_;
    std::uintmax_t maxBytes_;
};

}  // namespace device
