// The runner's command-line reader.
#include "tools/replay/command_line.h"

#include <cstdint>
#include <cstring>
#include <fstream>

#include "platform/fault_stage.h"
#include "tools/replay/script.h"
#include "tools/replay/shown_token.h"

namespace {

constexpr const char* kProgram = "kelvarin-replay";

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
    const char* colon = std::strchr(text, ':');
    if (colon == nullptr) return false;
    const std::string type(text, colon);
    uint64_t id = 0;
    if (!ParseUnsigned(colon + 1, 0xFFFF, id)) return false;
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

std::string Usage(const std::string& message) {
    return std::string(kProgram) + ": " + message;
}

}  // namespace

const char kReplayHelp[] =
    "usage: kelvarin-replay SCRIPT [--trace FILE] [--frames-dir DIR] [--frames-every K]\n"
    "                       [--tick0 N] [--without pic:ID|mod:ID]... [--fail STAGE]...\n"
    "                       [--audio-out FILE.wav]\n"
    "       kelvarin-replay --export-resources DIR\n"
    "       kelvarin-replay --help\n"
    "Runs the game from SCRIPT (one line per pass: DT KEYS [tap]) on the headless\n"
    "host and writes its trace, frames and sound. Exit status: what the game\n"
    "returned (0, or 255 for a start-up failure); 2 for bad use; 3 when the\n"
    "trace or the WAV file could not be written in full. See docs/replay.md.\n";

bool ParseReplayCommandLine(int argc, const char* const* argv, ReplayCommand& command, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            command.help = true;
            return true;
        }
        const bool takesValue = option == "--trace" || option == "--frames-dir" || option == "--frames-every" ||
                                option == "--tick0" || option == "--without" || option == "--fail" ||
                                option == "--audio-out" || option == "--export-resources";
        if (!takesValue) {
            if (option.size() > 1 && option[0] == '-') {
                error = Usage("unknown option " + ShownToken(option));
                return false;
            }
            if (!command.scriptPath.empty()) {
                error = Usage("only one SCRIPT can be given, not also " + ShownToken(option));
                return false;
            }
            command.scriptPath = option;
            continue;
        }
        if (i + 1 >= argc) {
            error = Usage(option + " needs a value");
            return false;
        }
        const char* value = argv[++i];
        uint64_t number = 0;
        if (option == "--trace") {
            command.tracePath = value;
        } else if (option == "--frames-dir") {
            command.options.framesDir = value;
        } else if (option == "--frames-every") {
            if (!ParseUnsigned(value, INT32_MAX, number) || number == 0) {
                error = Usage("--frames-every needs a whole number from 1, not " + ShownToken(value));
                return false;
            }
            command.options.framesEvery = static_cast<int32_t>(number);
        } else if (option == "--tick0") {
            if (!ParseUnsigned(value, UINT32_MAX, number)) {
                error = Usage("--tick0 needs a whole number from 0 to 4294967295, not " + ShownToken(value));
                return false;
            }
            command.options.tick0 = static_cast<uint32_t>(number);
        } else if (option == "--without") {
            HeadlessResource resource;
            if (!ParseResource(value, resource)) {
                error = Usage("--without needs pic:ID or mod:ID, not " + ShownToken(value));
                return false;
            }
            command.options.removedResources.push_back(resource);
        } else if (option == "--fail") {
            FaultStage stage;
            if (!FindFaultStage(value, stage)) {
                error = Usage("--fail needs one of " + FaultStageList() + ", not " + ShownToken(value));
                return false;
            }
            command.options.failingStages.push_back(value);
        } else if (option == "--audio-out") {
            command.audioPath = value;
        } else {
            command.exportDir = value;
        }
    }

    if (!command.exportDir.empty()) {
        if (argc != 3) {
            error = Usage("--export-resources DIR takes no other arguments");
            return false;
        }
        return true;
    }
    if (command.scriptPath.empty()) {
        error = Usage("no SCRIPT given (kelvarin-replay SCRIPT [options], see docs/replay.md)");
        return false;
    }
    std::ifstream script(command.scriptPath);
    if (!script) {
        error = command.scriptPath + ": the script cannot be read";
        return false;
    }
    return ParseScript(script, command.scriptPath, command.options.script, error);
}
