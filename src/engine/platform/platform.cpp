/*
 * Holds the two platform services that need system calls: a break for the debugger and a look at
 * the network interfaces.
 */
#include "engine/platform/platform.h"

#include <csignal>

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/base/log.h"

namespace engine {

void DebugBreak() {
    Log("Debugger break");
    // A debugger sees the signal even while the process ignores it.
    const auto previous = std::signal(SIGTRAP, SIG_IGN);
    std::raise(SIGTRAP);
    // The earlier handling is put back, so later traps act as before.
    std::signal(SIGTRAP, previous);
}

Reachability ProbeReachability() {
    ifaddrs* interfaces = nullptr;
    // When the interfaces cannot be listed, the network is taken to be there.
    if (getifaddrs(&interfaces) != 0) return Reachability::LocalNetwork;

    bool found = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // An interface can come without an address, and then matches neither family.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        const bool connected = (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
        found = found || (connected && (family == AF_INET || family == AF_INET6));
    }
    freeifaddrs(interfaces);
    return found ? Reachability::LocalNetwork : Reachability::NotReachable;
}

}  // namespace engine
