/*
 * Builds the version text and writes text to stdout, flushing it so that buffered write errors
 * reach the caller.
 */
#include "tools/common/tool_text.h"

#include <cstdio>

bool PrintToStandardOutput(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
}

std::string VersionText(const std::string& program) { return program + " " + KELVARIN_VERSION + "\n"; }
