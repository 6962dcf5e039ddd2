/*
 * Runs a program with pipes as its standard input and output, and talks to it line by line. The
 * exit code stays empty until Finish has waited for the process, and from then on writing and
 * signalling do nothing. The destructor kills before it waits, so a child that ignores the end of
 * its input cannot hold it up.
 */
#include "support/app/child_process.h"

#include <csignal>
#include <filesystem>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments,
                           bool readsErrorsToo) {
    arguments.insert(arguments.begin(),
                     std::filesystem::read_symlink("/proc/self/exe").parent_path() / program);
    std::vector<char*> argv;
    argv.reserve(arguments.size());
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int toChild[2];
    int fromChild[2];
    // Close-on-exec keeps these ends out of other children, where a stray copy would hide the end
    // of input. The copies that dup2 makes do not inherit the flag.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)
        throw std::runtime_error("out of pipes");
    std::signal(SIGPIPE, SIG_IGN);
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("cannot start " + program);
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        if (readsErrorsToo) dup2(fromChild[1], STDERR_FILENO);
        // execv returns only on failure, with -1, which the parent sees as exit code 255.
        _exit(execv(argv[0], argv.data()));
    }
    // With its own copy of the child's output end open, the parent would never read an end of
    // file.
    close(toChild[0]);
    close(fromChild[1]);
    input_ = fdopen(toChild[1], "w");
    output_ = fdopen(fromChild[0], "r");
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    Finish();
    std::fclose(output_);
}

void ChildProcess::WriteLine(const std::string& line) {
    if (HasFinished()) return;
    std::fputs((line + "\n").c_str(), input_);
    // Otherwise the line could stay in the buffer while both sides wait.
    std::fflush(input_);
}

std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    for (int next = 0; (next = std::fgetc(output_)) != EOF; line += static_cast<char>(next)) {
        if (next == '\n') return line;
    }
    return std::nullopt;
}

void ChildProcess::Signal(int signal) {
    if (!HasFinished()) kill(pid_, signal);
}

int ChildProcess::Finish() {
    if (HasFinished()) return *exitCode_;
    std::fclose(input_);
    int status = 0;
    waitpid(pid_, &status, 0);
    // A child ended by SIGKILL, signal 9, gives 137.
    return exitCode_.emplace(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

}  // namespace testing_support
