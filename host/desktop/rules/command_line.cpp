/*
 * Turns the program's arguments into a CommandLine and builds the help text. ParseCommandLine goes
 * through the arguments from left to right, takes an option's value along with it, and stops at
 * the first one that sets the error. Nothing is acted on here: help and version are only flags.
 * Fields read before a bad argument stay set, so a caller has to look at the error first.
 */
#include "host/desktop/rules/command_line.h"

#include <cstring>

#include "host/files/kept_place.h"

namespace {

// Ends in the indentation of the --record text, so that the state folder which UsageText puts next
// stands in that column, with the file name that opens kUsageRest right behind it.
const char kUsageOptions[] =
    "Usage: kelvarin [OPTION]...\n"
    "A pseudo-3D road-racing game.\n"
    "\n"
    "Options:\n"
    "  --fullscreen   start in full screen\n"
    "  --windowed     start in a window\n"
    "  --scale N      start with the picture magnified N times (1 to 10, lowered\n"
    "                 to the largest that fits the desktop)\n"
    "  --mute         start with the sound muted\n"
    "  --record FILE  record the race in FILE too (it is always kept in\n"
    "                 ";
// then the state folder
const char kUsageRest[] =
    "last-race.txt)\n"
    "  --watch FILE   watch a recorded race: P pauses, the right arrow held\n"
    "                 runs it four times as fast, Escape stops; --watch last\n"
    "                 and --watch best play the last race and the records' race\n"
    "                 (kept beside last-race.txt; a file named last is ./last)\n"
    "  --trace FILE   write the run's trace, as kelvarin-replay --trace does\n"
    "  --help         show this help and exit\n"
    "  --version      show the version and exit\n"
    "\n"
    "Controls:\n"
    "  click, touch, controller Start       start the race; in a race: ask to end it\n"
    "  Enter                                start the race; end it when asked\n"
    "  Left / Right, A / D, d-pad, stick    steer\n"
    "  Up, Space, W, controller A, trigger  accelerate\n"
    "  P, controller Back                   pause and go on\n"
    "  M                                    sound off and on\n"
    "  - and =                              softer and louder\n"
    "  F11, Alt+Enter                       full screen on and off\n"
    "  Escape                               quit on the title; in a race: ask to\n"
    "                                       end it, or go on when asked\n"
    "\n"
    "The game also pauses when its window loses the focus or is minimised.\n"
    "Full screen, scale, volume, mute and the keys that steer and accelerate\n"
    "are remembered in ";
// then the settings file, and the document that names the keys

// A whole number from 1 to kLargestScale, digits only; 0 otherwise.
int32_t ScaleValue(const char* text) {
    int32_t value = 0;
    if (*text == '\0') return 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9') return 0;
        value = value * 10 + (*c - '0');
        // Checked at each digit, which also keeps the sum from overflowing: value is at most 10
        // before the next digit, so it never passes 109. "12" goes 1, then 12, and is refused;
        // "007" reads as 7.
        if (value > kLargestScale) return 0;
    }
    return value;
}

// Where the option that takes a file keeps it; null for other arguments.
std::string* FileOption(CommandLine& line, const char* arg) {
    // The pointer leads into the caller's line, so the parser can store the file name without
    // knowing which option it was.
    if (std::strcmp(arg, "--record") == 0) return &line.recordPath;
    if (std::strcmp(arg, "--trace") == 0) return &line.tracePath;
    if (std::strcmp(arg, "--watch") == 0) return &line.watchPath;
    return nullptr;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line{};
    for (int i = 1; i < argc && line.error.empty(); ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            line.help = true;
        } else if (std::strcmp(arg, "--version") == 0) {
            line.version = true;
        } else if (std::strcmp(arg, "--fullscreen") == 0 || std::strcmp(arg, "--windowed") == 0) {
            // Tells --windowed apart from neither option being given, as both leave fullscreen
            // false. When both are given, the later one wins.
            line.fullscreenGiven = true;
            line.fullscreen = std::strcmp(arg, "--fullscreen") == 0;
        } else if (std::strcmp(arg, "--mute") == 0) {
            line.mute = true;
        } else if (std::strcmp(arg, "--scale") == 0 || std::strncmp(arg, "--scale=", 8) == 0) {
            // "--scale" is seven characters long, so arg[7] is either '=' or the end of the
            // string. In the separate form ++i takes the next argument too, so that the loop does
            // not read it as an option. "--scale=" gives an empty text, which ScaleValue refuses.
            const char* value = arg[7] == '=' ? arg + 8 : (i + 1 < argc ? argv[++i] : nullptr);
            if (value == nullptr) {
                line.error = "--scale needs a number";
            } else if ((line.scale = ScaleValue(value)) == 0) {
                line.error = std::string("--scale ") + value + ": not a whole number from 1 to 10";
            }
        } else if (std::string* path = FileOption(line, arg)) {
            // An empty name is refused because an empty path stands for an option that was not
            // given.
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                line.error = std::string(arg) + " needs a file";
            } else {
                *path = argv[++i];
            }
        } else {
            line.error = std::string("unknown option '") + arg + "'";
        }
    }
    // Checked after the loop, so the order of the two options does not matter; an error found
    // earlier is kept.
    if (line.error.empty() && !line.watchPath.empty() && !line.recordPath.empty()) {
        line.error = "--record and --watch cannot be given together: a watched race is not recorded";
    }
    return line;
}

std::string UsageText() {
    return std::string(kUsageOptions) + kStateFolderShown + kUsageRest + kSettingsFileShown + "; see " +
           KELVARIN_KEY_NAMES_DOCUMENT + " for the keys' names.\n";
}
