#pragma once

#include "device/ads/house_ads.h"

namespace device {

/// The house's stock of creatives: fills requests, and keeps the record of impressions and taps in the log.
class Inventory final : public engine::Tracked {
public:
    using Filled = std::function<void(const Creative&)>;
    using Failed = std::function<void(const std::string& reason)>;

    Inventory(HouseAdSettings houseSettings, ILinkOpener& links);

    const HouseAdSettings settings;
    RequestConfiguration configuration;

    /// Answers a little later, unless `asker` is gone by then.
    void Request(const Tracked& asker, std::string_view form, const std::string& unitId,
                 const AdRequest& request, Filled filled, Failed failed);
    void CountImpression(std::string_view form, const Creative& creative) const;
    void FollowTap(const Creative& creative) const;

private:
    struct Pending {
        engine::Handle<const Tracked> asker;
        double dueAt;
        bool hasUnit;
        Filled filled;
        Failed failed;
    };

    void AnswerDueRequests();
    void Answer(const Pending& request);

    ILinkOpener& links_;
    std::vector<Pending> pending_;
    std::size_t served_ = 0;
};

}  // namespace device
