/*
 * Checks a link's scheme, then starts the configured program with it and returns without waiting
 * for that program to end.
 */
#include "device/links/system_links.h"

#include <array>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "device/links/address.h"
#include "engine/base/log.h"

namespace device {

bool SystemLinks::Open(const std::string& link) {
    const std::string scheme = SchemeOf(link);
    // A web link needs a host as well as the scheme, so "http:" alone is refused.
    if (!IsWebAddress(link) && scheme != "mailto" && scheme != "market") {
        engine::LogWarning("Refused to open the link \"{}\"", link);
        return false;
    }
    engine::Log("Opening link: {}", link);
    return program_.empty() || Launch(link);
}

bool SystemLinks::Launch(std::string link) {
    // waitpid gives 0 for a child still running, which stays listed. Ended children are collected
    // here, at the next launch, and would otherwise linger as zombies.
    std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    // A browser outlives the game, and must not keep its sockets open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    const std::array<char*, 3> arguments{program_.data(), link.data(), nullptr};
    pid_t child = 0;
    // The error comes back as the return value, not through errno.
    const int error = posix_spawnp(&child, program_.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        engine::LogWarning("Cannot run {}: {}", program_, std::generic_category().message(error));
        return false;
    }
    children_.push_back(child);
    return true;
}

}  // namespace device
