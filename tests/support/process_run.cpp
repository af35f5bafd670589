/*
 * Runs a shell command and gathers its exit status and both output streams, with helpers for
 * quoting and measuring text. The streams pass through two files of fixed name, so runs sharing a
 * folder must not overlap. The folder must already exist for the shell to open them.
 */
#include "tests/support/process_run.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

ProcessRun RunShell(const std::string& command, const std::filesystem::path& dir) {
    const std::filesystem::path out = dir / ".stdout";
    const std::filesystem::path err = dir / ".stderr";
    // The parentheses make the redirections cover the whole command, even several joined by
    // semicolons.
    const std::string line = "(" + command + ") > " + ShellQuoted(out.string()) + " 2> " + ShellQuoted(err.string());
    const int status = std::system(line.c_str());
    ProcessRun run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadText(out);
    run.err = ReadText(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return run;
}

// A quote inside closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

size_t WidestLine(const std::string& text) {
    size_t widest = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        // The newline is not counted: "ab\nabcd" gives 4, although its last line has none.
        if (end - start > widest) widest = end - start;
        start = end + 1;
    }
    return widest;
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool MakeFullDevice(const std::filesystem::path& path) {
    return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;
}

// The feature test is nested because a preprocessor without __has_feature could not parse it in
// the same condition.
bool BuiltWithAddressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}
