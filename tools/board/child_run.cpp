#include "tools/board/child_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace {

void Limit(int resource, rlim_t soft, rlim_t hard) {
    const rlimit limit{soft, hard};
    setrlimit(resource, &limit);
}

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void StartProgram(const char* program, char* const* argv, int in, int out, const ChildLimits& limits) {
    const int nothing = open("/dev/null", O_WRONLY);
    if (dup2(in, 0) < 0 || dup2(out, 1) < 0 || nothing < 0 || dup2(nothing, 2) < 0) _exit(127);
    // Nothing else of the parent's (its listening socket, its connections)
    // stays open in the child.
    if (close_range(3, ~0u, 0) != 0) {
        for (int fd = 3; fd < 65536; ++fd) close(fd);
    }
    const rlim_t cpu = static_cast<rlim_t>(limits.cpuSeconds);
    Limit(RLIMIT_CPU, cpu, cpu + 1);
    if (limits.memoryBytes > 0) {
        const rlim_t memory = static_cast<rlim_t>(limits.memoryBytes);
        Limit(RLIMIT_AS, memory, memory);
    }
    Limit(RLIMIT_CORE, 0, 0);
    Limit(RLIMIT_FSIZE, 0, 0);
    signal(SIGPIPE, SIG_DFL);
    execv(program, argv);
    _exit(127);
}

void CloseIfOpen(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

}  // namespace

ChildOutcome RunChild(const std::string& program, const std::vector<std::string>& arguments, const std::string& input,
                      const ChildLimits& limits) {
    ChildOutcome outcome;
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    int inPipe[2];
    int outPipe[2];
    if (pipe2(inPipe, O_CLOEXEC) != 0) return outcome;
    if (pipe2(outPipe, O_CLOEXEC) != 0) {
        close(inPipe[0]);
        close(inPipe[1]);
        return outcome;
    }
    // A child that ends before it has read its input makes the write fail
    // with EPIPE: the board must not end by the signal.
    signal(SIGPIPE, SIG_IGN);
    const pid_t pid = fork();
    if (pid == 0) StartProgram(program.c_str(), argv.data(), inPipe[0], outPipe[1], limits);
    close(inPipe[0]);
    close(outPipe[1]);
    int toChild = inPipe[1];
    int fromChild = outPipe[0];
    if (pid < 0) {
        CloseIfOpen(toChild);
        CloseIfOpen(fromChild);
        return outcome;
    }
    fcntl(toChild, F_SETFL, O_NONBLOCK);
    if (input.empty()) CloseIfOpen(toChild);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limits.wallMilliseconds);
    size_t written = 0;
    ChildEnd stopped = ChildEnd::Exited;
    while (fromChild >= 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            stopped = ChildEnd::OutOfTime;
            break;
        }
        pollfd fds[2] = {{fromChild, POLLIN, 0}, {toChild, POLLOUT, 0}};
        const int ready = poll(fds, toChild >= 0 ? 2 : 1, static_cast<int>(left));
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) continue;
        if (toChild >= 0 && fds[1].revents != 0) {
            const ssize_t n = write(toChild, input.data() + written, input.size() - written);
            if (n > 0) written += static_cast<size_t>(n);
            if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) CloseIfOpen(toChild);
        }
        if (fds[0].revents != 0) {
            char buffer[4096];
            const ssize_t n = read(fromChild, buffer, sizeof buffer);
            if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) CloseIfOpen(fromChild);
            if (n > 0) outcome.output.append(buffer, static_cast<size_t>(n));
            if (outcome.output.size() > limits.outputBytes) {
                stopped = ChildEnd::OutputOver;
                break;
            }
        }
    }
    CloseIfOpen(toChild);
    CloseIfOpen(fromChild);
    // A child that closed its output may still run: it is given the time
    // left and no more.
    int status = 0;
    while (stopped == ChildEnd::Exited) {
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid || (ended < 0 && errno != EINTR)) break;
        if (std::chrono::steady_clock::now() >= deadline) {
            stopped = ChildEnd::OutOfTime;
            break;
        }
        usleep(2000);
    }
    if (stopped != ChildEnd::Exited) {
        kill(pid, SIGKILL);
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (stopped != ChildEnd::Exited) {
        outcome.end = stopped;
    } else if (WIFEXITED(status)) {
        outcome.end = ChildEnd::Exited;
        outcome.status = WEXITSTATUS(status);
    } else {
        outcome.end = ChildEnd::Signaled;
        outcome.status = WTERMSIG(status);
    }
    return outcome;
}
