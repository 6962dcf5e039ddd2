#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace device {

enum class ShareResult { Unknown, Shared, NotShared };

constexpr std::string_view NameOf(ShareResult result) {
    if (result == ShareResult::Unknown) return "Unknown";
    return result == ShareResult::Shared ? "Shared" : "NotShared";
}

/// Whether the player went any further than to dismiss the sheet.
constexpr bool ChoseTarget(ShareResult result, std::string_view target) {
    return result != ShareResult::NotShared || !target.empty();
}

struct ShareRequest {
    std::string subject;
    std::string text;
    /// The package of the one app to share with; empty to let the player choose.
    std::string target;
    /// Called once, on a later frame, so capture handles rather than references.
    std::function<void(ShareResult, const std::string& shareTarget)> callback;
};

class IShareSheet {
public:
    virtual ~IShareSheet() = default;

    virtual void Share(ShareRequest request) = 0;
    virtual bool TargetExists(std::string_view package) const = 0;
};

}  // namespace device
