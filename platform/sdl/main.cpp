// The desktop program's entry: the command line and the remembered settings,
// then the embedded resources and the game, recorded or watched.
#include <cstdio>
#include <string>

#include "platform/resources.h"
#include "platform/sdl/audio/audio.h"
#include "platform/sdl/recording/desktop_run.h"
#include "platform/sdl/settings/command_line.h"
#include "platform/sdl/settings/run_settings.h"
#include "platform/sdl/system/ending_signals.h"
#include "platform/wince.h"

namespace {

// Also the exit code when the recording to watch cannot be played or the trace file cannot be
// opened.
constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv) {
    const CommandLine line = ParseCommandLine(argc, argv);
    // Checked before help and version, so a faulty command line ends with an error even when it
    // asks for either.
    if (!line.error.empty()) {
        std::fprintf(stderr, "kelvarin: %s\nTry 'kelvarin --help' for the options.\n", line.error.c_str());
        return kUsageError;
    }
    if (line.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (line.version) {
        std::printf("kelvarin %s\n", KELVARIN_VERSION);
        return 0;
    }
    WatchEndingSignals();
    StartRunSettings(line);
    // The level applies to frames as they are queued, so it is set before the game can start any
    // music.
    SetSoundLevel(StartingSettings().level);

    // Needed before both the run, which compares a recording's resources with the embedded ones,
    // and the game, whose FindResourceW searches this table.
    UseResourceTable(EmbeddedResources());
    std::string error;
    if (!StartDesktopRun(DesktopRunOptions{KELVARIN_VERSION, line.recordPath, line.tracePath, line.watchPath}, error)) {
        std::fprintf(stderr, "kelvarin: %s\n", error.c_str());
        return kUsageError;
    }
    const int exitCode = WinMain(ProgramInstance(), nullptr, nullptr, 0);
    FinishDesktopRun(exitCode);
    return exitCode;
}
