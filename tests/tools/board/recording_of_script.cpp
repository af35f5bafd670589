// recording_of_script SCRIPT: the script's passes as a recording made with
// this build's pictures and music, on standard output, as a player's game
// would have written it; for the browser's tests of the board, which send
// and watch races the board takes.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "host/recording/script_reader.h"
#include "test_recordings.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: recording_of_script SCRIPT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::vector<ScriptPass> passes;
    std::string error;
    if (!ParseScript(in, argv[1], passes, error)) {
        std::cerr << "recording_of_script: " << error << '\n';
        return 1;
    }
    std::cout << RecordingOf(passes);
    return std::cout.flush() ? 0 : 1;
}
