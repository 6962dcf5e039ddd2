#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace device {

struct HttpLimits {
    double seconds = 30;
    std::size_t bytes = 4 << 20;
    int redirects = 5;
};

/// A GET request. It changes only between frames, so a routine can wait for `isDone`.
struct Download {
    bool isDone = false;
    /// From 0 to 1.
    float progress = 0;
    /// Why it failed, an error status included; empty otherwise.
    std::string error;
    /// The whole body, once it has succeeded.
    std::string bytes;

    bool Succeeded() const { return isDone && error.empty(); }
};

class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// Never blocks. Letting go of the result cancels the request. With no network, or for an address that
    /// is not http or https, the result has failed already.
    virtual std::shared_ptr<const Download> Get(const std::string& address, HttpLimits limits = {}) = 0;
};

}  // namespace device
