// The runner's command-line reader.
#include "tools/replay/command_line.h"

#include <cstdint>
#include <cstring>
#include <sstream>
#include <vector>

#include "host/common/shown_token.h"
#include "host/files/file_paths.h"
#include "host/recording/script_reader.h"
#include "port/fault_stage.h"
#include "port/resources.h"
#include "tools/common/input_file.h"

namespace {

// Accepts decimal digits alone: an empty word, a sign, a space or a suffix fails, and value is
// then left as it was. The limit is tested after every digit, so with the 32-bit limits used here
// total stays far below what 64 bits hold, however long the word is. With limit 65535, "70000"
// fails at its fifth digit.
bool ParseUnsigned(const char* text, uint64_t limit, uint64_t& value) {
    if (*text == '\0') return false;
    uint64_t total = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9') return false;
        total = total * 10u + static_cast<uint64_t>(*p - '0');
        if (total > limit) return false;
    }
    value = total;
    return true;
}

// pic:ID or mod:ID, the id a resource id (0 to 65535).
bool ParseResource(const char* text, HeadlessResource& resource) {
    // Splits at the first colon, so "pic:12" gives the type "pic" and the id 12, while "pic:1:2"
    // fails because the second colon is no digit.
    const char* colon = std::strchr(text, ':');
    if (colon == nullptr) return false;
    const std::string type(text, colon);
    uint64_t id = 0;
    if (!ParseUnsigned(colon + 1, 0xFFFF, id)) return false;
    // Only the lower-case words are accepted, but the type is stored in upper case, the form
    // IsEmbedded compares with the resource table.
    if (type == "pic") {
        resource.type = "PIC";
    } else if (type == "mod") {
        resource.type = "MOD";
    } else {
        return false;
    }
    resource.id = static_cast<int32_t>(id);
    return true;
}

// The options that take a value, each followed by it.
constexpr const char* kValueOptions[] = {"--trace",   "--frames-dir", "--frames-every", "--tick0",
                                         "--without", "--fail",       "--audio-out",    "--export-resources"};

// Decides whether the parser takes the next word as well. An option added to kValueOptions needs
// its own branch in TakeValue too, because the last branch there takes whatever is left as
// --export-resources.
bool TakesValue(const std::string& option) {
    if (IsVideoOption(option)) return true;
    for (const char* known : kValueOptions) {
        if (option == known) return true;
    }
    return false;
}

// A word that stands for an option rather than a value ("-" alone is
// standard output, a value).
bool IsOption(const std::string& word) { return word.rfind("--", 0) == 0 || word == "-h"; }

// Whether the game embeds the resource, so that --without names one it has.
bool IsEmbedded(const HeadlessResource& resource) {
    const ResourceTable table = EmbeddedResources();
    for (uint32_t i = 0; i < table.count; ++i) {
        if (table.entries[i].id == resource.id && resource.type == table.entries[i].type) return true;
    }
    return false;
}

// Reads one option's value into the command; false with a message.
bool TakeValue(const std::string& option, const char* value, ReplayCommand& command, std::string& error) {
    // Called only for options that TakesValue accepts. A repeated option replaces its earlier
    // value, except --without and --fail, which add to their lists.
    uint64_t number = 0;
    if (IsVideoOption(option)) return TakeVideoOption(option, value, command.video, error);
    if (option == "--trace") {
        command.tracePath = value;
    } else if (option == "--frames-dir") {
        command.options.framesDir = value;
    } else if (option == "--frames-every") {
        // Zero is refused because the number is an interval between frames, and FramePictures
        // takes a remainder by its interval. The upper limit keeps the cast to int32_t exact.
        if (!ParseUnsigned(value, INT32_MAX, number) || number == 0) {
            error = "--frames-every needs a whole number from 1, not " + ShownToken(value);
            return false;
        }
        command.options.framesEvery = static_cast<int32_t>(number);
    } else if (option == "--tick0") {
        if (!ParseUnsigned(value, UINT32_MAX, number)) {
            error = "--tick0 needs a whole number from 0 to 4294967295, not " + ShownToken(value);
            return false;
        }
        command.options.tick0 = static_cast<uint32_t>(number);
    } else if (option == "--without") {
        HeadlessResource resource;
        if (!ParseResource(value, resource)) {
            error = "--without needs pic:ID or mod:ID, not " + ShownToken(value);
            return false;
        }
        // Runs after the syntax check, so a well-formed id that the game lacks gets a message of
        // its own.
        if (!IsEmbedded(resource)) {
            error = "--without " + ShownToken(value) + ": the game has no " +
                    (resource.type == "PIC" ? "picture " : "module ") + std::to_string(resource.id);
            return false;
        }
        command.options.removedResources.push_back(resource);
    } else if (option == "--fail") {
        // The stage found serves only to check the name; what goes into the command is the word as
        // given.
        FaultStage stage;
        if (!FindFaultStage(value, stage)) {
            error = "--fail needs one of " + FaultStageList() + ", not " + ShownToken(value);
            return false;
        }
        command.options.failingStages.push_back(value);
    } else if (option == "--audio-out") {
        command.audioPath = value;
    } else {
        command.exportDir = value;
    }
    return true;
}

}  // namespace

// The extern declaration in the header gives this const array external linkage; without it the
// array would be visible in this file alone. The usage lines are kept by hand, so a change to the
// options has to be made here as well.
const char kReplayHelp[] =
    "usage: kelvarin-replay SCRIPT [--trace FILE] [--frames-dir DIR]\n"
    "                       [--frames-every K] [--tick0 N]\n"
    "                       [--without pic:ID|mod:ID]... [--fail STAGE]...\n"
    "                       [--audio-out FILE.wav] [--summary] [--progress]\n"
    "                       [--video FILE.mp4|.webm|.mkv\n"
    "                       [--video-scale N] [--from-frame N] [--to-frame N]]\n"
    "       kelvarin-replay --export-resources DIR\n"
    "       kelvarin-replay --help | --version\n"
    "Runs the game from SCRIPT (one line per pass: DT KEYS [tap]) on the headless\n"
    "host and writes its trace, frames, sound and video. --summary prints the\n"
    "race's result on standard output: time, laps, lap times, best lap, best and\n"
    "final place. --progress shows on standard error how far the run has come\n"
    "(passes, race time, video frames, time left): a bar redrawn in place on a\n"
    "terminal, where a run of more than a second shows it unasked, or a line\n"
    "every five seconds elsewhere. Outputs are written whole or not at all; a\n"
    "symbolic link is followed and the file it leads to replaced (or made), the\n"
    "link kept. No output may be the script or another output.\n"
    "Exit status: what the game returned (0, or 255 for a start-up failure); 2\n"
    "for bad use; 3 when an output could not be written in full. See\n"
    "docs/replay.md.\n";

// Goes through the words once from left to right, then checks what they mean together, and reads
// the script last. It expects a fresh command, and on failure may leave it partly filled.
bool ParseReplayCommandLine(int argc, const char* const* argv, ReplayCommand& command, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Returns at once, so later words are not looked at and no script is needed. A bad word
        // before it is still reported: "--bogus --help" fails, "--help --bogus" succeeds.
        if (option == "--help" || option == "-h") {
            command.help = true;
            return true;
        }
        if (option == "--version") {
            command.version = true;
            return true;
        }
        if (option == "--summary") {
            command.summary = true;
            continue;
        }
        if (option == "--progress") {
            command.progress = true;
            continue;
        }
        if (TakesValue(option)) {
            if (i + 1 >= argc) {
                error = option + " needs a value";
                return false;
            }
            // Without this, "--trace --summary" would write the trace to a file named "--summary"
            // and drop the summary. A lone "-" passes as a value.
            if (IsOption(argv[i + 1])) {
                error = option + " needs a value, not the option " + ShownToken(argv[i + 1]);
                return false;
            }
            // The increment steps over the value, which the loop would otherwise take for the
            // SCRIPT.
            if (!TakeValue(option, argv[++i], command, error)) return false;
        } else if (option.size() > 1 && option[0] == '-') {
            error = "unknown option " + ShownToken(option);
            return false;
        } else if (!command.scriptPath.empty()) {
            error = "only one SCRIPT can be given, not also " + ShownToken(option);
            return false;
        } else {
            command.scriptPath = option;
        }
    }

    // Exporting needs no script, so this comes before the test for one. The count 3 is the
    // program, the option and its directory; a further word before or after them is refused.
    if (!command.exportDir.empty()) {
        if (argc != 3) {
            error = "--export-resources DIR takes no other arguments";
            return false;
        }
        return true;
    }
    if (command.scriptPath.empty()) {
        error = "no SCRIPT given (kelvarin-replay SCRIPT [options]; see --help)";
        return false;
    }
    // Waits until the loop is over because options may come in any order, and only then is the
    // video request complete.
    if (!CheckVideoRequest(command.video, error)) return false;
    if (!CheckDifferentFiles({command.scriptPath, command.tracePath, command.audioPath, command.video.path}, error)) {
        return false;
    }
    if (command.summary && (command.tracePath == "-" || command.audioPath == "-")) {
        error = "--summary prints on standard output: the trace and the WAV cannot go there too";
        return false;
    }
    // The file is read only after the checks on the arguments have passed, so wrong use is
    // reported without touching it.
    std::vector<uint8_t> bytes;
    if (!ReadInputFile(command.scriptPath, kLargestScript, "script", bytes, error)) return false;
    std::istringstream script(std::string(bytes.begin(), bytes.end()));
    RecordingHeader header;
    // The order matters: ReadScript fills the header that SameResources then compares with the
    // checksum of the embedded table, and is not followed by it on failure. Resources named by
    // --without play no part in that checksum.
    return ReadScript(script, command.scriptPath, command.options.script, header, error) &&
           SameResources(header, ResourceSetCrc(EmbeddedResources()), command.scriptPath, error);
}
