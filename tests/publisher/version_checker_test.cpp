/*
 * Checks how the app fetches and judges the file that names the newest version, against a scripted
 * web server. Each test serves an answer, steps the app until the expected number of requests has
 * been answered, and then looks at the checker's state and the saved file. A good answer ends the
 * fetching, while any of the listed bad ones leads to another try after a pause.
 */
#include "publisher/version/version_checker.h"

#include <filesystem>

#include "engine/storage/assets.h"
#include "support/app/road.h"
#include "support/app/scripted_web.h"

namespace pellamora {
namespace {

using namespace testing_support;

class VersionCheck : public testing::Test {
protected:
    static constexpr const char* kFile = "/netversiondata.xml";

    /// Frame by frame, so that the pause before the next try has only just begun when it returns.
    void AwaitAnswer(int tries) {
        // Both halves are needed: a request is counted while its answer is still under way, and
        // before the first request nothing is downloading either.
        const auto isAnswered = [&] {
            return web.Requests(kFile) == tries && !VersionChecker::Instance->downloadingXML;
        };
        // Measured in real time, not in the app's, so a request that never comes fails the test
        // instead of looping for ever.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        do app.Step(0.02);
        while (!isAnswered() && std::chrono::steady_clock::now() < deadline);
        ASSERT_TRUE(isAnswered());
    }

    bool IsSaved() const { return std::filesystem::exists(app.DataFolder() + "/VersionData" + kFile); }

    ScriptedWeb web;
    // Takes the address of the web server, so it has to be declared after it.
    App app{{.server = web.Address()}};
};

TEST_F(VersionCheck, OurOwnFileNamesOurVersionAndIsFetchedOnce) {
    web.Serve(kFile, assets::Read("publisher/netversiondata.xml"));
    AwaitAnswer(1);
    EXPECT_TRUE(VersionChecker::Instance->latestVersionUpdated && IsSaved());
    EXPECT_FALSE(VersionChecker::Instance->CheckIfNewVersionAvailable());

    Scenes().Load("FirstScene");
    // Longer than the pause between tries, so a repeated fetch would show.
    app.Step(6);
    EXPECT_EQ(web.Requests(kFile), 1);
}

TEST_F(VersionCheck, AnythingButTheExpectedFileIsTriedAgainAfterFiveSeconds) {
    // The first body is well formed, so there only the status of 500 can cause the refusal.
    const std::pair<const char*, int> kFailures[] = {{"<data>9</data>", 500},
                                                     {"0.2", 200},
                                                     {"<html>Log in</html>", 200},
                                                     {"<data>0.2", 200},
                                                     {"<data/>", 200}};
    int tries = 0;
    for (const auto& [body, status] : kFailures) {
        SCOPED_TRACE(body);
        web.Serve(kFile, body, status);
        AwaitAnswer(++tries);
        // Just short of the five seconds. The next body is served in the time that is left, and
        // the following try picks it up.
        app.Step(4.8);
        EXPECT_FALSE(VersionChecker::Instance->downloadingXML);
        EXPECT_EQ(web.Requests(kFile), tries);
        EXPECT_FALSE(VersionChecker::Instance->CheckIfNewVersionAvailable() || IsSaved());
    }
    web.Serve(kFile, "<data>0.0</data>");
    AwaitAnswer(++tries);
    // Even 0.0 counts as new, so the answer does not rest on the number being higher than ours.
    EXPECT_TRUE(VersionChecker::Instance->CheckIfNewVersionAvailable());
}

}  // namespace
}  // namespace pellamora
