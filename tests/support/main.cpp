// The game keeps much in statics, so every test gets a process of its own, however the program is run.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Learns which tests the flags select, and skips them.
class Roster : public testing::Environment {
public:
    explicit Roster(std::vector<std::string>& names) : names_(names) {}

    void SetUp() override {
        const testing::UnitTest& all = *testing::UnitTest::GetInstance();
        // With one test selected, as in a child process, names stays empty and the test runs right
        // here.
        if (all.test_to_run_count() <= 1) return;
        for (int s = 0; s < all.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *all.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const testing::TestInfo& test = *suite.GetTestInfo(t);
                if (test.should_run()) names_.push_back(std::string(suite.name()) + "." + test.name());
            }
        }
        testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
        // Release hands the printer over to the caller, hence the delete. Without it the skipped
        // run prints nothing of its own.
        delete listeners.Release(listeners.default_result_printer());
        // A skip during global set-up keeps the test bodies from running, so this process only
        // gathers names.
        GTEST_SKIP();
    }

private:
    std::vector<std::string>& names_;
};

bool PassesAlone(const std::string& name) {
    const std::string filter = "--gtest_filter=" + name;
    // Puts the parent's buffered lines out before the child writes to the same stream.
    std::fflush(stdout);
    const pid_t child = fork();
    // execl returns only when it fails. Its -1 then becomes a non-zero exit status, so a child
    // that cannot start counts as a failed test.
    if (child == 0) _exit(execl("/proc/self/exe", "test", filter.c_str(), "--gtest_brief=1", nullptr));
    int status = 1;
    waitpid(child, &status, 0);
    std::printf("%s %s\n", status == 0 ? "ok    " : "FAILED", name.c_str());
    return status == 0;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    std::vector<std::string> names;
    testing::AddGlobalTestEnvironment(new Roster(names));
    const int result = RUN_ALL_TESTS();
    // No names means that the run above was the real one, and its result stands.
    if (names.empty()) return result;

    std::size_t failed = 0;
    for (const std::string& name : names) failed += PassesAlone(name) ? 0 : 1;
    std::printf("%zu passed, %zu failed\n", names.size() - failed, failed);
    return failed == 0 ? 0 : 1;
}
