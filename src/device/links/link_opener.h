#pragma once

#include <string>

namespace device {

/// Hands a link to whatever the device opens it with.
class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;

    /// Only http, https, mailto and market links; any other is refused with a line in the log.
    virtual bool Open(const std::string& link) = 0;
};

}  // namespace device
