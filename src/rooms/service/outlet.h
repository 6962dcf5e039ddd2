// The room logic's view of a connection.
#pragma once

#include <string_view>

namespace rooms {

// Neither call may come back into the service.
class Outlet {
public:
    virtual void Send(std::string_view message) = 0;
    // The service has forgotten this peer and will not use the outlet again.
    virtual void Close() = 0;

protected:
    ~Outlet() = default;
};

}  // namespace rooms
