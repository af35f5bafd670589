// The desktop program's entry: the command line and the remembered settings,
// then the embedded resources and the game, recorded or watched, and run
// again for as long as the player races again from the result card.
#include <string>

#include "host/common/sound_output.h"
#include "host/desktop/desktop_run.h"
#include "host/desktop/keep_settings.h"
#include "host/desktop/program_start.h"
#include "host/desktop/result_screen.h"
#include "host/desktop/rules/command_line.h"
#include "host/desktop/run_settings.h"
#include "port/resources.h"
#include "port/wince.h"
#include "shell/fresh_start.h"

namespace {

constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv) {
    StartProgram(argc, argv);
    const CommandLine line = ParseCommandLine(argc, argv);
    if (!line.error.empty()) {
        TellPlayer(("kelvarin: " + line.error + "\nTry 'kelvarin --help' for the options.\n").c_str(), true);
        return kUsageError;
    }
    if (line.help) {
        TellPlayer(UsageText().c_str(), false);
        return 0;
    }
    if (line.version) {
        TellPlayer("kelvarin " KELVARIN_VERSION "\n", false);
        return 0;
    }
    CatchEndingSignals();
    StartRunSettings(line);
    SetSoundLevel(StartingSettings().level);

    UseResourceTable(EmbeddedResources());
    const DesktopRunOptions options{KELVARIN_VERSION, line.recordPath, line.tracePath, line.watchPath};
    // A race the player ended shows its result; racing again is a new run
    // of the program, with the same options, in the same window.
    int exitCode = 0;
    bool again = false;
    do {
        if (again) FreshProgramStart();
        std::string error;
        if (!StartDesktopRun(options, error)) {
            TellPlayer(("kelvarin: " + error + "\n").c_str(), true);
            return kUsageError;
        }
        StartFollowingRace();
        exitCode = WinMain(ProgramInstance(), nullptr, nullptr, 0);
        FinishDesktopRun(exitCode);
        if (GameMustEnd()) EndBySignal();
        again = exitCode == 0 && RaceEndedByPlayer() && AskToRaceAgain();
    } while (again);
    return exitCode;
}
