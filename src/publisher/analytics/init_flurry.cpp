/*
 * Passes usage events to two analytics services, logging each one first. The first service
 * receives the names as they are, the second with underscores for spaces. The logging methods are
 * static and use the current services, so only the start-up and the key need the component.
 */
#include "publisher/analytics/init_flurry.h"

#include <algorithm>

#include "core/app_settings.h"
#include "device/device.h"
#include "publisher/single_instance.h"

namespace pellamora {

InitFlurry::InitFlurry() : FLURRY_API_KEY(AppSettings()["analytics"]["api_key"].Text()) {}

void InitFlurry::OnCreate() {
    KeepFirst(instance, *this);
}

void InitFlurry::OnStart() {
    device::Services::Current().tableAnalytics->Start({.crashReporting = true,
                                                       .logEnabled = true,
                                                       .logLevel = device::AnalyticsLogLevel::Verbose,
                                                       .apiKey = FLURRY_API_KEY});
}

void InitFlurry::LogFlurry(std::string_view eventname, std::string_view param, std::string_view value) {
    Log("eventname> {} parameter> {} value> {}", eventname, param, value);
    const device::Services& services = device::Services::Current();
    services.tableAnalytics->LogEvent(eventname, {{std::string(param), std::string(value)}});
    services.pairAnalytics->LogEvent(ReplaceSpace(eventname), ReplaceSpace(param), ReplaceSpace(value));
}

void InitFlurry::LogFlurryWithoutParam(std::string_view EventName) {
    Log("{} LogFlurryWithoutParam", EventName);
    const device::Services& services = device::Services::Current();
    services.tableAnalytics->LogEvent(EventName, {});
    services.pairAnalytics->LogEvent(ReplaceSpace(EventName));
}

std::string InitFlurry::ReplaceSpace(std::string_view str) {
    // Works on a copy, so the caller's text stays as it was: "Match Started" gives
    // "Match_Started".
    std::string replaced(str);
    std::ranges::replace(replaced, ' ', '_');
    return replaced;
}

void FlurryParameters::LogMatchEvent(std::string_view action) {
    Action = action;
    // The action serves as the parameter's name, and players and board are joined as its value:
    // "2P" and a scene "Board" send "2P_Board".
    InitFlurry::LogFlurry(EventName, Action, PlayerNumber + "_" + ThemeName);
}

}  // namespace pellamora
