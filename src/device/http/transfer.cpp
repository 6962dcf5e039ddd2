/*
 * Runs one GET through a libcurl multi handle that holds a single easy handle, so that it can
 * advance in small steps without blocking. The constructor either fails the download at once or
 * sets up the handles; Advance then drives libcurl, which passes the body to Receive, and Finish
 * turns the outcome into the shared Download.
 */
#include "device/http/transfer.h"

#include <algorithm>

#include <fmt/core.h>

#include "device/http/web_library.h"
#include "device/links/address.h"

namespace device {

struct Transfer::Handles {
    explicit Handles(const WebLibrary& web) : web(web), multi(web.multiInit()), easy(web.easyInit()) {}
    Handles(const Handles&) = delete;
    Handles& operator=(const Handles&) = delete;
    ~Handles() {
        // libcurl wants the easy handle taken out of the multi handle before either is cleaned up.
        web.multiRemoveHandle(multi, easy);
        web.easyCleanup(easy);
        web.multiCleanup(multi);
    }

    const WebLibrary& web;
    CURLM* multi;
    CURL* easy;
};

Transfer::Transfer(const std::string& address, HttpLimits limits, std::shared_ptr<Download> into)
    : download_(std::move(into)), limits_(limits) {
    const WebLibrary* web = WebLibrary::Get();
    if (!web) {
        Fail("no web library");
        return;
    }
    if (!IsWebAddress(address)) {
        Fail("not an http or https address");
        return;
    }
    // Made only after both checks, so a transfer that failed above has no handles. Advance returns
    // early for it, since its download is already done.
    curl_ = std::make_unique<Handles>(*web);
    CURL* easy = curl_->easy;
    const auto set = web->easySetopt;
    set(easy, CURLOPT_URL, address.c_str());
    set(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    set(easy, CURLOPT_REDIR_PROTOCOLS_STR, SchemeOf(address) == "https" ? "https" : "http,https");
    set(easy, CURLOPT_FOLLOWLOCATION, limits.redirects > 0 ? 1L : 0L);
    set(easy, CURLOPT_MAXREDIRS, static_cast<long>(limits.redirects));
    set(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.bytes));
    set(easy, CURLOPT_FAILONERROR, 1L);
    set(easy, CURLOPT_NOSIGNAL, 1L);
    // Or giving up would wait for a name lookup that hangs.
    set(easy, CURLOPT_QUICK_EXIT, 1L);
    // Requests to this machine bypass any proxy set in the environment.
    if (const std::string host = HostOf(address); host == "localhost" || host.starts_with("127."))
        set(easy, CURLOPT_NOPROXY, host.c_str());
    set(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    set(easy, CURLOPT_WRITEDATA, this);
    web->multiAddHandle(curl_->multi, easy);
}

Transfer::~Transfer() = default;

std::size_t Transfer::Receive(char* data, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    // Taking fewer bytes than offered makes libcurl stop with a write error, which Finish reports
    // as "too large". With a limit of 1000 and 900 bytes held, a piece of 100 is kept and one of
    // 101 ends the transfer. This also covers replies that declare no length.
    if (self.body_.size() + count > self.limits_.bytes) return 0;
    self.body_.append(data, count);
    return count;
}

void Transfer::Advance(std::chrono::milliseconds patience) {
    if (download_->isDone) return;
    // The poll returns sooner if the network has something to handle.
    if (patience.count() > 0)
        curl_->web.multiPoll(curl_->multi, nullptr, 0, static_cast<int>(patience.count()), nullptr);
    int count = 0;
    curl_->web.multiPerform(curl_->multi, &count);
    if (const CURLMsg* message = curl_->web.multiInfoRead(curl_->multi, &count))
        return Finish(message->data.result);

    curl_off_t length = 0;
    curl_->web.easyGetinfo(curl_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // The length is -1 when the server gave none; progress then stays as it was.
    if (length > 0)
        download_->progress = std::min(static_cast<float>(body_.size()) / static_cast<float>(length), 1.0f);
}

void Transfer::Finish(int code) {
    long status = 0;
    const char* target = nullptr;
    curl_->web.easyGetinfo(curl_->easy, CURLINFO_RESPONSE_CODE, &status);
    curl_->web.easyGetinfo(curl_->easy, CURLINFO_REDIRECT_URL, &target);

    if (code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED) return Fail("too large");
    // An HTTP error status passes through here, so that a 404 is reported below as "status 404".
    if (code != CURLE_OK && code != CURLE_HTTP_RETURNED_ERROR)
        return Fail(curl_->web.easyStrerror(static_cast<CURLcode>(code)));
    // Copied because libcurl owns the text, and before the status check because an unfollowed 302
    // fails there with its target still wanted.
    if (target) redirectTarget_ = target;
    if (status / 100 != 2) return Fail(fmt::format("status {}", status));
    *download_ = {.isDone = true, .progress = 1, .bytes = std::move(body_)};
}

void Transfer::Fail(std::string reason) {
    if (!download_->isDone) *download_ = {.isDone = true, .progress = 1, .error = std::move(reason)};
}

}  // namespace device
