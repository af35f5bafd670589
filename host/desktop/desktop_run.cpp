#include "host/desktop/desktop_run.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <vector>

#include "host/files/file_paths.h"
#include "host/files/kept_file.h"
#include "host/files/kept_place.h"
#include "host/files/whole_file.h"
#include "host/recording/recorded_run.h"
#include "host/recording/script_reader.h"

namespace {

DesktopRunOptions run;
std::ofstream traceFile;

void Keep(const std::string& path, const std::string& text) {
    std::string problem;
    if (!WriteKeptFile(path, text, problem)) {
        std::fprintf(stderr, "kelvarin: the race is not recorded: %s\n", problem.c_str());
    }
}

// What --watch names: `last` and `best` are the races kept (a file of
// that name in the current folder is ./last), anything else a file.
std::string WatchedPath(const std::string& name) {
    if (name == "last") return StateFilePath("last-race.txt");
    if (name == "best") return StateFilePath("best-race.txt");
    return name;
}

bool ReadWatched(const std::string& path, std::string& error) {
    std::vector<uint8_t> bytes;
    std::string reason;
    if (ReadWholeFile(path, kLargestScript, "recording", bytes, reason) != FileRead::Read) {
        error = path + ": " + reason;
        return false;
    }
    return StartWatchedRun(std::string(bytes.begin(), bytes.end()), path, error);
}

}  // namespace

bool StartDesktopRun(const DesktopRunOptions& options, std::string& error) {
    run = options;
    if (!run.watchPath.empty()) run.watchPath = WatchedPath(run.watchPath);
    // No file the run writes may be one it reads or another it writes (the
    // same check as the tools'): watching writes only its trace, a live run
    // its recordings and its trace.
    const std::vector<std::string> files =
        run.watchPath.empty() ? std::vector<std::string>{run.recordPath, run.tracePath, StateFilePath("last-race.txt"),
                                                         StateFilePath("best-race.txt")}
                              : std::vector<std::string>{run.watchPath, run.tracePath};
    if (!CheckDifferentFiles(files, error)) return false;
    if (!run.watchPath.empty()) {
        if (!ReadWatched(run.watchPath, error)) return false;
    } else {
        StartLiveRun("kelvarin " + run.version, "desktop", static_cast<int64_t>(std::time(nullptr)));
    }
    if (!run.tracePath.empty()) {
        traceFile.open(SystemPath(run.tracePath), std::ios::binary | std::ios::trunc);
        if (!traceFile) {
            error = run.tracePath + ": cannot be written";
            return false;
        }
        TraceRun(traceFile);
    }
    return true;
}

void KeepRecording() {
    const std::string recording = RecordingToKeep();
    if (recording.empty()) return;  // no race, nothing to keep
    Keep(StateFilePath("last-race.txt"), recording);
    if (!run.recordPath.empty()) Keep(run.recordPath, recording);
}

void KeepBestRace() {
    const std::string recording = RecordingToKeep();
    if (!recording.empty()) Keep(StateFilePath("best-race.txt"), recording);
}

void FinishDesktopRun(int32_t exitCode) {
    if (traceFile.is_open()) {
        EndRunTrace(exitCode);
        traceFile.close();
        if (!traceFile) std::fprintf(stderr, "kelvarin: %s: cannot be written\n", run.tracePath.c_str());
    }
    KeepRecording();
}
