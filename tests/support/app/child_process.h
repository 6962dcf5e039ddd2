#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

/// One of our programs, from the folder of the test program, with pipes to its standard input and output.
/// It does not outlive the test.
class ChildProcess {
public:
    ChildProcess(const std::string& program, std::vector<std::string> arguments, bool readsErrorsToo = false);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    void WriteLine(const std::string& line);
    /// Nothing at the end of its output.
    std::optional<std::string> ReadLine();
    void Signal(int signal);
    /// Ends its input and waits. Gives its exit code, or 128 plus the signal that ended it.
    int Finish();
    bool HasFinished() const { return exitCode_.has_value(); }

private:
    int pid_ = 0;
    std::FILE* input_ = nullptr;
    std::FILE* output_ = nullptr;
    std::optional<int> exitCode_;
};

}  // namespace testing_support
