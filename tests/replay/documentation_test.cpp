// The examples of docs/replay.md: the trace lines it shows whole are lines
// of the trace of its example script, so that the page cannot fall behind
// the program.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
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
    const std::regex wholeRecord(R"re(^    (\{"(pass|exit)":.*\})$)re");
    int32_t shown = 0;
    std::istringstream in(page);
    for (std::string line; std::getline(in, line);) {
        std::smatch match;
        if (!std::regex_match(line, match, wholeRecord) || line.find("...") != std::string::npos) continue;
        ++shown;
        EXPECT_EQ(trace.count(match[1].str()), 1u) << "docs/replay.md shows a line the trace does not have:\n"
                                                      << match[1].str();
    }
    EXPECT_GT(shown, 0);
}

TEST(Documentation, EveryCrcShownIsOneOfTheExampleScript) {
    const std::string page = ReadPage();
    const std::string trace = RunTestScript(kDocumentedScript).text;
    const std::regex crc(R"re("(frame|display)Crc32":"[0-9a-f]{8}")re");
    int32_t shown = 0;
    for (std::sregex_iterator it(page.begin(), page.end(), crc), end; it != end; ++it) {
        ++shown;
        EXPECT_NE(trace.find(it->str()), std::string::npos) << "docs/replay.md shows " << it->str();
    }
    EXPECT_GT(shown, 0);
}

}  // namespace
