#pragma once

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace engine {

/// The display and sound libraries explain at length why they cannot start; we say it in one line. While one
/// of these lives, standard error goes nowhere, though our own log still gets out.
class QuietErrors {
public:
    QuietErrors() {
        console::HoldStream();
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;
    ~QuietErrors() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace engine
