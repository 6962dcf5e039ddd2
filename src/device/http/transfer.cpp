#include "device/http/transfer.h"

#include <algorithm>

#include <curl/curl.h>
#include <fmt/core.h>

#include "device/links/address.h"

namespace device {

struct Transfer::Handles {
    Handles() : multi(NewMulti()), easy(curl_easy_init()) {}
    Handles(const Handles&) = delete;
    Handles& operator=(const Handles&) = delete;
    ~Handles() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    CURLM* multi;
    CURL* easy;

private:
    // The library's global set-up comes before its first handle.
    static CURLM* NewMulti() {
        [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }
};

Transfer::Transfer(const std::string& address, HttpLimits limits) : limits_(limits) {
    if (!IsWebAddress(address)) {
        Fail("not an http or https address");
        return;
    }
    curl_ = std::make_unique<Handles>();
    CURL* easy = curl_->easy;
    curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     SchemeOf(address) == "https" ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, limits.redirects > 0 ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(limits.redirects));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.bytes));
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Or giving up would wait for a name lookup that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    if (const std::string host = HostOf(address); host == "localhost" || host.starts_with("127."))
        curl_easy_setopt(easy, CURLOPT_NOPROXY, host.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(curl_->multi, easy);
}

Transfer::~Transfer() = default;

std::size_t Transfer::Receive(char* data, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    if (self.body_.size() + count > self.limits_.bytes) return 0;
    self.body_.append(data, count);
    return count;
}

void Transfer::Advance(std::chrono::milliseconds patience) {
    if (download_->isDone) return;
    if (patience.count() > 0)
        curl_multi_poll(curl_->multi, nullptr, 0, static_cast<int>(patience.count()), nullptr);
    int count = 0;
    curl_multi_perform(curl_->multi, &count);
    if (const CURLMsg* message = curl_multi_info_read(curl_->multi, &count))
        return Finish(message->data.result);

    curl_off_t length = 0;
    curl_easy_getinfo(curl_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length > 0)
        download_->progress = std::min(static_cast<float>(body_.size()) / static_cast<float>(length), 1.0f);
}

void Transfer::Finish(int code) {
    long status = 0;
    const char* target = nullptr;
    curl_easy_getinfo(curl_->easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(curl_->easy, CURLINFO_REDIRECT_URL, &target);

    if (code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED) return Fail("too large");
    if (code != CURLE_OK && code != CURLE_HTTP_RETURNED_ERROR)
        return Fail(curl_easy_strerror(static_cast<CURLcode>(code)));
    if (target) redirectTarget_ = target;
    if (status / 100 != 2) return Fail(fmt::format("status {}", status));
    *download_ = {.isDone = true, .progress = 1, .bytes = std::move(body_)};
}

void Transfer::Fail(std::string reason) {
    if (!download_->isDone) *download_ = {.isDone = true, .progress = 1, .error = std::move(reason)};
}

}  // namespace device
