#pragma once

#include <vector>

#include <sys/types.h>

#include "device/links/link_opener.h"

namespace device {

/// Opens links with a program of the desktop, which gets the link as its one argument and no shell.
class SystemLinks final : public ILinkOpener {
public:
    /// With no program, links are only logged.
    explicit SystemLinks(std::string program) : program_(std::move(program)) {}

    bool Open(const std::string& link) override;

private:
    bool Launch(std::string link);

    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace device
