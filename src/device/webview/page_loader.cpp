/*
 * Runs one task at a time on a loader thread and hands pages to the frame loop through a single
 * slot. The next task has just one slot too: a new one replaces what is waiting there, makes the
 * running transfer fail and keeps its result from being published. One mutex guards both slots and
 * the flags, and one condition variable serves all who wait for a change.
 */
#include "device/webview/page_loader.h"

#include <utility>

#include "device/links/address.h"
#include "engine/base/log.h"

namespace device {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// No redirects are allowed here, so that Visit receives each one and can put it to the filter.
constexpr HttpLimits kPageLimits{.bytes = 512 << 10, .redirects = 0};
constexpr HttpLimits kPictureLimits{.bytes = 2 << 20};
constexpr auto kTimeLimit = 15s;
constexpr int kMaxRedirects = 8;
constexpr int kMaxPictures = 8;

}  // namespace

void PageLoader::Load(std::string address, Filter filter) {
    filter_ = filter;
    Post([this, address = std::move(address), filter = std::move(filter)] {
        Publish({.address = address});
        Visit(address, filter);
    });
}

void PageLoader::Follow(std::string link) {
    if (!filter_) return;
    // The filter is copied, because a later Load may replace filter_ while this task runs on the
    // other thread.
    Post([this, link = std::move(link), filter = filter_] {
        const std::optional<std::string> address = filter(link);
        if (address && IsWebAddress(*address)) Visit(*address, filter);
    });
}

void PageLoader::Post(std::function<void()> task) {
    const std::scoped_lock lock(mutex_);
    next_ = std::move(task);
    postedAt_ = Clock::now();
    changed_.notify_all();
}

void PageLoader::SetShown(bool shown) {
    const std::scoped_lock lock(mutex_);
    shown_ = shown;
    changed_.notify_all();
}

bool PageLoader::IsShown() const {
    const std::scoped_lock lock(mutex_);
    return shown_;
}

std::optional<WebPage> PageLoader::TakePage() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(page_, std::nullopt);
}

void PageLoader::AwaitFreshWork(std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    // Work older than two seconds is not waited for, so a slow download does not hold up frame
    // after frame.
    changed_.wait_for(lock, patience, [this] { return (!busy_ && !next_) || Clock::now() - postedAt_ > 2s; });
}

void PageLoader::Stop() {
    // Assigning an empty jthread requests a stop and joins the old thread, so this must not be
    // called from a task.
    thread_ = {};
}

// From here on, the thread's side.

void PageLoader::Run(const std::stop_token& stop) {
    stop_ = stop;
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return next_ != nullptr; }) && !stop.stop_requested()) {
        // Emptying the slot is what makes IsSuperseded false for this task. The lock is let go
        // while the task runs, because Publish and SetShown take the same mutex, which is not
        // recursive.
        const auto task = std::exchange(next_, nullptr);
        busy_ = true;
        lock.unlock();
        task();
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

void PageLoader::Visit(std::string address, const Filter& filter) {
    std::string problem = "too many redirects";
    for (int redirects = 0; redirects <= kMaxRedirects; ++redirects) {
        Transfer transfer(address, kPageLimits);
        Complete(transfer);
        if (transfer.Result()->Succeeded()) {
            WebPage page = ParsePage(transfer.Result()->bytes, address);
            FetchPictures(page);
            return Publish(std::move(page));
        }
        if (transfer.RedirectTarget().empty()) {
            problem = transfer.Result()->error;
            break;
        }
        const std::optional<std::string> next =
            WaitUntilShown() ? filter(transfer.RedirectTarget()) : std::nullopt;
        // Either the filter chose to stay, or newer work or a stop came first. Nothing is
        // published, so the last page remains.
        if (!next) return;
        address = *next;
    }
    if (!IsSuperseded()) engine::Log("The web view cannot load {}: {}", address, problem);
    Publish({.state = WebPage::State::Failed, .address = address});
}

void PageLoader::FetchPictures(WebPage& page) {
    int fetched = 0;
    for (WebPage::Block& block : page.blocks) {
        // Short-circuiting counts pictures alone, failed ones included. Those after the eighth
        // keep empty bytes.
        if (block.kind != WebPage::Block::Kind::Picture || fetched++ >= kMaxPictures) continue;
        Transfer transfer(block.content, kPictureLimits);
        Complete(transfer);
        block.bytes = transfer.Result()->bytes;
    }
}

void PageLoader::Complete(Transfer& transfer) {
    // Each transfer has its own limit, so a page with pictures may take longer than 15 seconds in
    // all.
    const auto deadline = Clock::now() + kTimeLimit;
    while (!transfer.Result()->isDone) {
        if (offline) transfer.Fail("no network");
        if (IsSuperseded()) transfer.Fail("cancelled");
        if (Clock::now() > deadline) transfer.Fail("timed out");
        transfer.Advance(20ms);
    }
}

bool PageLoader::WaitUntilShown() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, stop_, [this] { return shown_ || next_; });
    return !next_ && !stop_.stop_requested();
}

bool PageLoader::IsSuperseded() const {
    const std::scoped_lock lock(mutex_);
    return next_ || stop_.stop_requested();
}

void PageLoader::Publish(WebPage page) {
    const std::scoped_lock lock(mutex_);
    // Tested under the lock that Post takes, so no newer task can slip in between the test and the
    // store.
    if (!next_) page_ = std::move(page);
}

}  // namespace device
