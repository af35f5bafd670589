// What is shown of the time before a race: the passes of the title within
// a second before the pass of the first tap, which draws race frame 1.
#include <gtest/gtest.h>

#include <string>

#include "host/recording/race_lead_in.h"
#include "tests/support/test_script_run.h"

namespace {

// `count` title passes of `dt` milliseconds, as script lines.
std::string TitlePasses(int32_t count, uint32_t dt) {
    std::string lines;
    for (int32_t i = 0; i < count; ++i) lines += std::to_string(dt) + " -\n";
    return lines;
}

TEST(RaceLeadIn, TheLastSecondBeforeTheRaceIsShown) {
    struct Case {
        const char* what;
        std::string script;
        int32_t firstShown;
    };
    const Case cases[] = {
        {"no tap, no race: all of it", TitlePasses(100, 33), 1},
        {"an empty script", "", 1},
        {"the race from the first pass", "33 - tap\n33 A\n", 1},
        {"a short title: all of it", TitlePasses(3, 33) + "33 - tap\n", 1},
        {"a long first pass (racing again) is not shown", "30000 -\n33 - tap\n", 2},
        {"after it, the title's last 30 passes of 33 ms", "30000 -\n" + TitlePasses(40, 33) + "33 - tap\n", 12},
        {"a second exactly is shown", TitlePasses(3, 500) + "33 - tap\n", 2},
        {"a millisecond more is not", "1 -\n" + TitlePasses(2, 500) + "33 - tap\n", 2},
        {"a pass longer than a second just before the race", "33 -\n1001 -\n33 - tap\n", 3},
        {"passes of no time are shown", "5000 -\n" + TitlePasses(50, 0) + "33 - tap\n", 2},
        {"the race's own passes and its ending tap do not count", "5000 -\n33 - tap\n60000 A\n0 - tap\n", 2},
        {"the wrapping of 32 bits", "4294967295 -\n4294967295 -\n33 - tap\n", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FirstShownPass(ParseTestScript(c.script)), c.firstShown);
    }
}

}  // namespace
