// kelvarin-board: a leaderboard of best laps, each proved by replaying the
// race's recording before it is ranked (see README.md, "The board").
// Bad use exits with 2; a store or a server that fails, or a board that
// does not take a race sent, with 1. Every message is one line on standard error,
// the program's name first.
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <iostream>
#include <thread>
#include <vector>

#include "host/files/file_paths.h"
#include "host/files/kept_file.h"
#include "host/result/result_card.h"
#include "tools/board/board_client.h"
#include "tools/board/board_command.h"
#include "tools/board/board_server.h"
#include "tools/board/board_store.h"
#include "tools/board/content_hash.h"
#include "tools/board/race_proof.h"
#include "tools/common/tool_text.h"

namespace {

constexpr int kFailed = 1;
constexpr int kBadUse = 2;

int Fail(int status, const std::string& message) {
    std::cerr << "kelvarin-board: " << message << '\n';
    return status;
}

// This program's own file, which the replays run as their child.
std::string OwnProgram() {
    std::vector<char> path(4096);
    const ssize_t size = readlink("/proc/self/exe", path.data(), path.size() - 1);
    return size > 0 ? std::string(path.data(), static_cast<size_t>(size)) : std::string();
}

std::unique_ptr<BoardStore> OpenStore(const BoardCommand& command, std::string& shown) {
    std::string url = command.database;
    if (url.empty()) {
        url = DefaultDatabasePath();
        std::string reason;
        if (url.empty()) throw StoreError("no place for the board's file: give --database");
        if (!MakeFolders(FolderOf(url), reason)) throw StoreError(FolderOf(url) + ": cannot be made: " + reason);
    }
    shown = ShownDatabaseUrl(url);
    return std::make_unique<BoardStore>(OpenDatabase(url));
}

int Serve(const BoardCommand& command) {
    std::string shown;
    std::unique_ptr<BoardStore> store = OpenStore(command, shown);
    BoardConfig config;
    config.siteDir = command.siteDir;
    config.pageDir = command.pageDir;
    config.allowedOrigins = command.allowedOrigins;
    config.behindProxy = command.behindProxy;
    config.replaysAtOnce = command.replays;
    config.replaysWaiting = command.queue;
    config.sendsPerWindow = command.rateLimit;
    config.proof.program = OwnProgram();
#ifdef KELVARIN_BOARD_SANITIZED
    // The sanitizers reserve more address space than any limit would allow.
    config.proof.limits.memoryBytes = 0;
#endif
    config.log = &std::cerr;

    // SIGINT and SIGTERM stop the server; every thread but the one waiting
    // for them has them blocked.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);

    BoardServer server(*store, config);
    const int port = server.Bind(command.host, command.port);
    if (port < 0) return Fail(kFailed, command.host + ":" + std::to_string(command.port) + ": cannot be listened on");
    std::cerr << "kelvarin-board: serving http://" << command.host << ":" << port << "/ with the board in " << shown
              << std::endl;
    // The waiting thread is left to the process's end when the server
    // stops on its own.
    std::thread([&server, stopping] {
        int signal = 0;
        sigwait(&stopping, &signal);
        server.Stop();
    }).detach();
    const bool served = server.Serve();
    return served ? 0 : Fail(kFailed, "the server stopped on a failure");
}

int Submit(const BoardCommand& command) {
    std::string recording;
    std::string problem;
    if (!ReadKeptFile(command.file, size_t{64} << 20, "recording", recording, problem)) {
        return Fail(kBadUse, command.file + ": " + (problem.empty() ? "cannot be read: no such file" : problem));
    }
    std::string name = command.name;
    if (name.empty() && std::getenv("USER") != nullptr) name = std::getenv("USER");
    int status = 0;
    std::string answer;
    std::string error;
    if (!SubmitRace(command.url, recording, name, status, answer, error)) return Fail(kFailed, error);
    std::cout << answer << std::flush;
    // 0 only when the board took the race (or has it under this name).
    const bool accepted = status >= 200 && status < 300 && answer.find("\"accepted\":true") != std::string::npos;
    return accepted ? 0 : kFailed;
}

int List(const BoardCommand& command) {
    std::string shown;
    std::unique_ptr<BoardStore> store = OpenStore(command, shown);
    int32_t rank = 0;
    for (const BoardEntry& entry : store->Top(INT32_MAX)) {
        std::cout << entry.id << " " << ++rank << " " << CardTime(entry.lapMs) << " " << entry.name << "\n";
    }
    return std::cout.flush() ? 0 : kFailed;
}

int Remove(const BoardCommand& command) {
    if (!IsContentHash(command.id)) return Fail(kBadUse, "an id is 64 hex digits, as list shows them");
    std::string shown;
    std::unique_ptr<BoardStore> store = OpenStore(command, shown);
    if (!store->Remove(command.id)) return Fail(kFailed, "no entry " + command.id + " in " + shown);
    std::cout << "removed " << command.id << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    BoardCommand command;
    std::string error;
    if (!ParseBoardCommandLine(argc, argv, command, error)) return Fail(kBadUse, error);
    try {
        switch (command.action) {
        case BoardAction::Help: return PrintToStandardOutput(kBoardHelp) ? 0 : kFailed;
        case BoardAction::Version: return PrintToStandardOutput(VersionText("kelvarin-board")) ? 0 : kFailed;
        case BoardAction::ReplayChild: return RunReplayChild();
        case BoardAction::Serve: return Serve(command);
        case BoardAction::Submit: return Submit(command);
        case BoardAction::List: return List(command);
        case BoardAction::Remove: return Remove(command);
        }
    } catch (const StoreError& failure) {
        return Fail(kFailed, failure.what());
    }
    return kBadUse;
}
