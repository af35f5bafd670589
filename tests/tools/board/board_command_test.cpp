// The board's command line: each command with the options it takes, and
// bad use refused with a message.
#include <gtest/gtest.h>

#include <vector>

#include "tools/board/board_command.h"

namespace {

bool Parse(std::vector<const char*> words, BoardCommand& command, std::string& error) {
    // The words stand in for argv, whose first entry is the program's name. The vector is a copy,
    // so the caller's list stays as it was.
    words.insert(words.begin(), "kelvarin-board");
    return ParseBoardCommandLine(static_cast<int>(words.size()), words.data(), command, error);
}

TEST(BoardCommandLine, EachCommandTakesItsOwnOptions) {
    BoardCommand serve;
    std::string error;
    // The brackets around an IPv6 address are dropped from the host, port 0 and a queue of 0 are
    // accepted, and a repeated --allow-origin adds to the list in order.
    ASSERT_TRUE(Parse({"serve", "--listen", "[::1]:0", "--database", "postgresql://db/board", "--site", "site",
                       "--allow-origin", "https://a.example", "--allow-origin", "https://b.example", "--behind-proxy",
                       "--replays", "4", "--queue", "0", "--rate-limit", "5000"},
                      serve, error))
        << error;
    EXPECT_EQ(serve.action, BoardAction::Serve);
    EXPECT_EQ(serve.host, "::1");
    EXPECT_EQ(serve.port, 0);
    EXPECT_EQ(serve.database, "postgresql://db/board");
    EXPECT_EQ(serve.siteDir, "site");
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(serve.allowedOrigins, (std::vector<std::string>{"https://a.example", "https://b.example"}));
    EXPECT_TRUE(serve.behindProxy);
    EXPECT_EQ(serve.replays, 4);
    EXPECT_EQ(serve.queue, 0);
    EXPECT_EQ(serve.rateLimit, 5000);

    BoardCommand submit;
    ASSERT_TRUE(Parse({"submit", "http://board", "race.txt", "--name", "Ana"}, submit, error)) << error;
    EXPECT_EQ(submit.url, "http://board");
    EXPECT_EQ(submit.file, "race.txt");
    EXPECT_EQ(submit.name, "Ana");

    BoardCommand remove;
    // The id comes after an option with its value, so "b.sqlite" must not be taken for it.
    ASSERT_TRUE(Parse({"remove", "--database", "b.sqlite", "abc"}, remove, error)) << error;
    EXPECT_EQ(remove.id, "abc");
    EXPECT_EQ(remove.database, "b.sqlite");
}

TEST(BoardCommandLine, BadUseIsRefused) {
    // Besides missing and surplus words, these hold values just outside a range (65536 is one past
    // the highest port, and 0 is refused for --replays though --queue takes it), an option without
    // its value, and options that belong to another command.
    const std::vector<std::vector<const char*>> cases = {
        {},
        {"race"},
        {"serve", "--listen", "8080"},
        {"serve", "--listen", "127.0.0.1:65536"},
        {"serve", "--listen", ":80"},
        {"serve", "--replays", "0"},
        {"serve", "--queue", "65"},
        {"serve", "--rate-limit", "0"},
        {"list", "--rate-limit", "5"},
        {"serve", "--site"},
        {"serve", "extra"},
        {"serve", "--name", "Ana"},
        {"submit", "http://board"},
        {"submit", "http://board", "race.txt", "--site", "x"},
        {"list", "--listen", "127.0.0.1:80"},
        {"remove"},
        {"remove", "a", "b"},
    };
    for (const auto& words : cases) {
        BoardCommand command;
        // New for each case, so a message left by an earlier one cannot satisfy the check below.
        std::string error;
        // The first case has no words, so words[0] is read only when there is one.
        EXPECT_FALSE(Parse(words, command, error)) << (words.empty() ? "" : words[0]);
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
