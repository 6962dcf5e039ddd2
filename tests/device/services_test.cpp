/*
 * Tests the services that reach outside the game: downloads, link opening and the analytics file,
 * along with reading the host from an address. Downloads run against a scripted web server and
 * advance as frames pass, so a test keeps the returned download and steps frames until it is done.
 * The link and analytics tests work in the fixture's folder and read back the files that were
 * written.
 */
#include <fstream>

#include "device/analytics/file_analytics.h"
#include "device/http/curl_client.h"
#include "device/links/address.h"
#include "device/links/system_links.h"
#include "engine/platform/platform.h"
#include "engine/storage/files.h"
#include "support/app/app.h"
#include "support/app/scripted_web.h"
#include "support/engine/engine_test.h"

namespace device {
namespace {

using namespace engine;
using namespace testing_support;
using testing::HasSubstr;

class HttpClientTest : public EngineTest {
protected:
    Download Get(const std::string& address, HttpLimits limits = {}) {
        const auto download = client.Get(address, limits);
        while (!download->isDone) Frames();
        return *download;
    }

    ScriptedWeb web;
    CurlClient client{{.patient = true}};
};

TEST_F(HttpClientTest, FollowsRedirectsOnTheWebAlone) {
    // The length is given because the bytes contain a zero, at which a plain C string would end.
    const std::string bytes("a\0b", 3);
    web.Serve("/file", bytes);
    web.Redirect("/moved", "/file");
    EXPECT_EQ(Get(web.Url("/moved")).bytes, bytes);

    ASSERT_TRUE(WriteFileAtomically(folder / "secret", "secret"));
    web.Redirect("/local", "file://" + folder / "secret");
    web.Redirect("/loop", "/loop");
    for (const std::string& address :
         {web.Url("/local"), web.Url("/loop"), "file://" + folder / "secret", std::string()})
        EXPECT_FALSE(Get(address, {.redirects = 3}).Succeeded()) << address;
    // The first request and the three redirects allowed make four.
    EXPECT_EQ(web.Requests("/loop"), 4);
}

TEST_F(HttpClientTest, AnythingButAWholeAnswerWithinTheLimitsFailsAndYieldsNoBytes) {
    web.Serve("/error", "sorry", 500);
    web.Serve("/large", std::string(101, 'x'));
    // No length is announced and the connection stays open, so the 101st byte has to end the
    // download, not the end of the answer.
    web.Script("/endless", "HTTP/1.1 200 OK\r\n\r\n" + std::string(101, 'x'), /*hang=*/true);
    // The header promises 50 bytes but only the 4 of "half" follow.
    web.Script("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nhalf");
    web.Script("/silent", "", /*hang=*/true);
    const std::pair<const char*, const char*> kCases[]{{"/error", "status 500"},
                                                       {"/large", "too large"},
                                                       {"/endless", "too large"},
                                                       {"/cut", "partial"},
                                                       {"/silent", "timed out"}};
    for (const auto& [path, error] : kCases) {
        const Download download = Get(web.Url(path), {.seconds = 2, .bytes = 100});
        EXPECT_THAT(download.error, HasSubstr(error)) << path;
        EXPECT_EQ(download.bytes, "") << path;
    }
}

TEST_F(HttpClientTest, ReportsProgressAndFailsWithTheNetwork) {
    // Four of the eight announced bytes arrive and then nothing more, which holds the progress at
    // 0.5.
    web.Script("/slow", "HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nhalf", /*hang=*/true);
    const auto download = client.Get(web.Url("/slow"), {});
    while (download->progress == 0) Frames();
    EXPECT_EQ(download->progress, 0.5f);

    // Losing the network ends the running download within a frame, and a new one is already done
    // when Get returns.
    Platform().SetReachability(Reachability::NotReachable);
    Frames();
    EXPECT_EQ(download->error, "no network");
    EXPECT_TRUE(client.Get(web.Url("/slow"), {})->isDone);
}

TEST_F(HttpClientTest, AWindowedGameFetchesWhatItAskedForBeforeTheWebLibraryWasLoaded) {
    web.Serve("/file", "bytes");
    CurlClient windowed{{}};
    // The time limit is set so high that the wait cannot end the download before its bytes arrive.
    const auto early = windowed.Get(web.Url("/file"), {.seconds = 1e6});
    // The returned download is dropped at once, so nobody waits for it and no request may reach
    // the server.
    windowed.Get(web.Url("/unwanted"), {.seconds = 1e6});
    EXPECT_FALSE(early->isDone);
    while (!early->isDone) Frames();
    EXPECT_EQ(early->bytes, "bytes");
    EXPECT_EQ(web.Requests("/unwanted"), 0);
}

TEST(Address, TheHostIsTheOneThatWouldBeReached) {
    // Text before an @ is user information, not the host, so the second address leads to
    // evil.test. Other schemes, a missing scheme and a backslash give an empty host.
    const std::pair<const char*, const char*> kCases[]{
        {"HTTPS://Store.Example.org:8/a?b", "store.example.org"},
        {"https://store.example.org@evil.test/", "evil.test"},
        {"https://evil.test\\@store.example.org/", ""},
        {"https://evil.test/?store.example.org", "evil.test"},
        {"ftp://store.example.org", ""},
        {"store.example.org", ""}};
    for (const auto& [address, host] : kCases) EXPECT_EQ(HostOf(address), host) << address;
}

using DeviceTest = EngineTest;

TEST_F(DeviceTest, TheLinkOpenerPassesKnownSchemesAsOneArgument) {
    const std::string program = folder / "open";
    // The script writes its argument count and first argument to a side file and then renames it,
    // so the loop below never reads a half-written result.
    std::ofstream(program)
        << "#!/bin/sh\nprintf '%s %s' $# \"$1\" > \"$0.new\" && mv \"$0.new\" \"$0.got\"\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    SystemLinks links(program);
    for (const char* link :
         {"file:///etc/passwd", "javascript:1", "--help", "", "https://a.test/ b", "http://"})
        EXPECT_FALSE(links.Open(link)) << link;

    // A shell would expand or split this text; the program has to receive it unchanged as its one
    // argument.
    const std::string link = "market://details?id=$(true);`true`&x='";
    ASSERT_TRUE(links.Open(link));
    while (!ReadFile(program + ".got")) std::this_thread::yield();
    EXPECT_EQ(ReadFile(program + ".got"), "1 " + link);
    EXPECT_FALSE(SystemLinks(folder / "missing").Open("mailto:a@example.org"));
}

TEST_F(DeviceTest, AnAnalyticsFileKeepsItsNewestWholeLinesAndNoKey) {
    const std::string file = folder / "analytics/events.jsonl";
    FileAnalytics sink(file, 1000);
    sink.Start({.apiKey = "SECRET"});
    EXPECT_THAT(ReadFile(file).value(), testing::Not(HasSubstr("SECRET")));

    // The line break and the invalid byte must not split or spoil an entry, since each line is
    // parsed as JSON below.
    for (int count = 1; count <= 100; ++count) sink.LogEvent("line\nbreak \xff", "n", std::to_string(count));
    EXPECT_LE(std::filesystem::file_size(file), 1000);
    std::vector<Json> events;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) events.push_back(Json::parse(line));
    // Asserted rather than expected, because back() on an empty vector is undefined.
    ASSERT_GT(events.size(), 4);
    // The newest event survives the cut to 1000 bytes, so the older lines are the ones dropped.
    EXPECT_EQ(events.back()["parameters"]["n"], "100");
}

}  // namespace
}  // namespace device
