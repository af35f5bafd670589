// kelvarin-compose OUT.mod: writes the game's music, an original four-channel
// ProTracker module composed and synthesized by this program.
#include <cstdio>
#include <string>
#include <vector>

#include "assets/music/module_writer.h"
#include "assets/music/song.h"

// Composes the song in memory, turns it into bytes and writes them to the path given, returning 2
// for wrong usage and 1 when composing or writing fails.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.mod\n", argv[0]);
        return 2;
    }
    Module module;
    std::string error;
    if (!ComposeSong(module, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
        return 1;
    }
    const std::vector<uint8_t> bytes = WriteModule(module);
    // Opened only once the bytes exist, so a failed composition leaves an earlier file untouched.
    std::FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose comes first so that it runs even after a short write; its flush can also fail.
    if (std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
