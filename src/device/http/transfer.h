#pragma once

#include <chrono>
#include <memory>

#include "device/http/http_client.h"

namespace device {

/// One GET over http or https, moved along by whoever owns it, on any one thread. It keeps the limits on size
/// and redirects; the time is the owner's to watch.
class Transfer {
public:
    /// With a limit of 0 redirects, the one that ends the transfer shows in RedirectTarget. The result goes
    /// to `into`.
    Transfer(const std::string& address, HttpLimits limits,
             std::shared_ptr<Download> into = std::make_shared<Download>());
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    /// Does what can be done now, after waiting at most `patience` for the network.
    void Advance(std::chrono::milliseconds patience = {});
    void Fail(std::string reason);

    const std::shared_ptr<Download>& Result() const { return download_; }
    const std::string& RedirectTarget() const { return redirectTarget_; }

private:
    struct Handles;

    static std::size_t Receive(char* data, std::size_t, std::size_t count, void* transfer);
    void Finish(int code);

    std::unique_ptr<Handles> curl_;
    std::shared_ptr<Download> download_;
    HttpLimits limits_;
    std::string body_;
    std::string redirectTarget_;
};

}  // namespace device
