#pragma once

#include <string>

#include "core/prelude.h"

namespace pellamora {

/// Downloads, once in a run, the file that names the current version of the online protocol.
class VersionChecker final : public Component {
public:
    static inline Handle<VersionChecker> Instance;

    bool latestVersionUpdated = false;
    bool downloadingXML = false;
    /// The file, as it was downloaded.
    std::string xmlDoc;
    std::string latestVersion = "4.1.2";

    /// Whether the file names any other version than ours. False for as long as it has not been downloaded.
    bool CheckIfNewVersionAvailable();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Routine DownloadXMLData();

    std::string relayVersion_;
    double nextTryAt_ = 0;
};

}  // namespace pellamora
