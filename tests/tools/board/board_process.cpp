#include "board_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// The port of the log's line "kelvarin-board: serving http://127.0.0.1:PORT/", or -1.
int LoggedPort(const std::string& logPath) {
    std::ifstream log(logPath);
    const std::string said = "serving http://127.0.0.1:";
    for (std::string line; std::getline(log, line);) {
        const size_t at = line.find(said);
        if (at != std::string::npos) return std::atoi(line.c_str() + at + said.size());
    }
    return -1;
}

int64_t StatusKiB(const std::string& status, const std::string& key) {
    const size_t at = status.find("\n" + key + ":");
    return at == std::string::npos ? 0 : std::atoll(status.c_str() + at + key.size() + 2);
}

}  // namespace

BoardProcess::~BoardProcess() {
    if (pid_ > 0) End(SIGKILL);
}

bool BoardProcess::Start(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& logPath, std::string& error) {
    std::vector<std::string> words = {program, "serve", "--listen", "127.0.0.1:0"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (log < 0) {
        error = logPath + ": cannot be written";
        return false;
    }
    pid_ = fork();
    if (pid_ == 0) {
        const int nothing = open("/dev/null", O_RDWR);
        dup2(nothing, 0);
        dup2(nothing, 1);
        dup2(log, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(log);
    if (pid_ < 0) {
        error = "cannot fork";
        return false;
    }
    // The server says its port once it listens; a machine under load may
    // take its time to get there.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while ((port_ = LoggedPort(logPath)) < 0) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            error = "the server ended before it listened; its log is " + logPath;
            return false;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            error = "the server did not listen within two minutes; its log is " + logPath;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

BoardProcessFigures BoardProcess::Figures() const {
    BoardProcessFigures figures;
    const std::string proc = "/proc/" + std::to_string(pid_);
    std::stringstream status;
    status << std::ifstream(proc + "/status").rdbuf();
    figures.rssKiB = StatusKiB(status.str(), "VmRSS");
    figures.peakRssKiB = StatusKiB(status.str(), "VmHWM");
    // Past the command's name, in parentheses: the fields from the third,
    // of which the 14th to 17th are utime, stime, cutime and cstime.
    std::stringstream stat;
    stat << std::ifstream(proc + "/stat").rdbuf();
    std::istringstream fields(stat.str().substr(stat.str().rfind(')') + 2));
    std::string skipped;
    for (int field = 3; field < 14; ++field) fields >> skipped;
    int64_t user = 0, system = 0, childrenUser = 0, childrenSystem = 0;
    fields >> user >> system >> childrenUser >> childrenSystem;
    const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    figures.ownCpuSeconds = static_cast<double>(user + system) / tick;
    figures.replayCpuSeconds = static_cast<double>(childrenUser + childrenSystem) / tick;
    return figures;
}

void BoardProcess::End(int signal) {
    if (pid_ <= 0) return;
    kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
}
