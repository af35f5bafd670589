// The examples of docs/replay.md: the trace lines it shows whole are lines
// of the trace of its example script, so that the page cannot fall behind
// the program.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/test_script_run.h"

namespace {

// The script of the page's whole trace ("A whole trace, of the script ...").
constexpr const char* kDocumentedScript = "33 -\n33 -\n33 - tap\n33 A\n33 A tap\n";

std::string ReadPage() {
    std::ifstream in(KELVARIN_REPLAY_DOC);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> Lines(const std::string& text) {
    std::set<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.insert(line);
    return lines;
}

TEST(Documentation, TraceLinesShownWholeAreThoseOfTheExampleScript) {
    const std::string page = ReadPage();
    ASSERT_FALSE(page.empty()) << KELVARIN_REPLAY_DOC;
    const std::set<std::string> trace = Lines(RunTestScript(kDocumentedScript).text);

    // Indented example lines that are a whole record; shortened ones ("...")
    // and records spread over several lines are left to the next check.
    const std::string indent = "    ";
    int32_t shown = 0;
    std::istringstream in(page);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(indent + "{\"pass\":", 0) != 0 && line.rfind(indent + "{\"exit\":", 0) != 0) continue;
        if (line.back() != '}' || line.find("...") != std::string::npos) continue;
        const std::string record = line.substr(indent.size());
        ++shown;
        EXPECT_EQ(trace.count(record), 1u) << "docs/replay.md shows a line the trace does not have:\n" << record;
    }
    EXPECT_GT(shown, 0);
}

TEST(Documentation, EveryCrcShownIsOneOfTheExampleScript) {
    const std::string page = ReadPage();
    const std::string trace = RunTestScript(kDocumentedScript).text;
    int32_t shown = 0;
    // Every "frameCrc32":"xxxxxxxx" and "displayCrc32":"xxxxxxxx" on the page.
    for (const std::string key : {"\"frameCrc32\":\"", "\"displayCrc32\":\""}) {
        for (size_t at = page.find(key); at != std::string::npos; at = page.find(key, at + 1)) {
            const std::string shownCrc = page.substr(at, key.size() + 9);
            const std::string digits = shownCrc.substr(key.size(), 8);
            if (shownCrc.size() != key.size() + 9 || shownCrc.back() != '"' ||
                digits.find_first_not_of("0123456789abcdef") != std::string::npos) {
                continue;
            }
            ++shown;
            EXPECT_NE(trace.find(shownCrc), std::string::npos) << "docs/replay.md shows " << shownCrc;
        }
    }
    EXPECT_GT(shown, 0);
}

}  // namespace
