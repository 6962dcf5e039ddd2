/*
 * Queues ad requests and answers them at the start of a later frame. Request just logs and stores,
 * so no callback runs before it returns; Answer then picks between a creative and a reason for
 * failure.
 */
#include "device/ads/inventory.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/platform/platform.h"

namespace device {
namespace {

using namespace engine;

constexpr double kLoadSeconds = 0.04;

}  // namespace

Inventory::Inventory(HouseAdSettings houseSettings, ILinkOpener& links)
    : settings(std::move(houseSettings)), links_(links) {
    Platform().frameBegan.Subscribe(*this, &Inventory::AnswerDueRequests);
}

void Inventory::Request(const Tracked& asker, std::string_view form, const std::string& unitId,
                        const AdRequest& request, Filled filled, Failed failed) {
    std::string details;
    for (const auto& [name, value] : request.extras) details += fmt::format(" {}={}", name, value);
    if (!configuration.testDeviceIds.empty()) details += " (test device)";
    Log("Ad request: {} {}{}", form, unitId, details);
    pending_.push_back(
        {asker, Time().RealNow() + kLoadSeconds, !unitId.empty(), std::move(filled), std::move(failed)});
}

// Checking the front is enough, since all requests wait equally long and so fall due in the order
// they came.
void Inventory::AnswerDueRequests() {
    // One at a time, since an answer may bring new requests.
    while (!pending_.empty() && pending_.front().dueAt <= Time().RealNow()) {
        // Moved out and erased before it is answered, because a callback that calls Request adds
        // to this same vector.
        const Pending request = std::move(pending_.front());
        pending_.erase(pending_.begin());
        if (request.asker) Answer(request);
    }
}

void Inventory::Answer(const Pending& request) {
    if (!Platform().IsReachable()) return request.failed("Network error");
    if (!request.hasUnit) return request.failed("No ad unit id");
    if (settings.creatives.empty()) return request.failed("No fill");
    // The count is shared by all forms and advances only on a fill. With three creatives,
    // successive fills get numbers 0, 1, 2 and 0 again.
    request.filled(settings.creatives[served_++ % settings.creatives.size()]);
}

void Inventory::CountImpression(std::string_view form, const Creative& creative) const {
    Log("Ad impression: {} {}", form, creative.name);
}

void Inventory::FollowTap(const Creative& creative) const {
    Log("Ad tapped: {}", creative.name);
    links_.Open(creative.link);
}

}  // namespace device
