// The board's rules taken one by one: players' names, JSON text, the
// store's address as it may be shown, recordings' identity, how often one
// address may send, and how many replays run and wait.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "tools/board/connection_queue.h"
#include "tools/board/content_hash.h"
#include "tools/board/database.h"
#include "tools/board/json_text.h"
#include "tools/board/player_name.h"
#include "tools/board/rate_limit.h"
#include "tools/board/replay_gate.h"

namespace {

TEST(BoardRules, PlayersNames) {
    struct Case {
        const char* given;
        bool taken;
        const char* kept;
    };
    const Case cases[] = {
        {"Ana", true, "Ana"},
        {"  Ana Lu  ", true, "Ana Lu"},
        {"x", true, "x"},
        {"a-b_c 9", true, "a-b_c 9"},
        {"sixteen_letters_", true, "sixteen_letters_"},
        {"  sixteen_letters_  ", true, "sixteen_letters_"},
        {"seventeen_letters", false, ""},
        {"", false, ""},
        {"    ", false, ""},
        {"tab\there", false, ""},
        {"new\nline", false, ""},
        {"<b>", false, ""},
        {"quote\"", false, ""},
        {"J\xc3\xb6rg", false, ""},
        {"semi;colon", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        std::string name = "before";
        std::string why;
        EXPECT_EQ(CleanPlayerName(c.given, name, why), c.taken);
        if (c.taken) {
            EXPECT_EQ(name, c.kept);
        } else {
            EXPECT_EQ(name, "before");
            EXPECT_FALSE(why.empty());
        }
    }
    // A name given with a NUL inside it, as a decoded query may hold.
    std::string name;
    std::string why;
    EXPECT_FALSE(CleanPlayerName(std::string("ab\0cd", 5), name, why));
}

TEST(BoardRules, JsonTextEndsNoStringAndNoAnswer) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "\"plain\""},
        {"a \"quoted\" word", "\"a \\\"quoted\\\" word\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"line\nend\r\t", "\"line\\u000aend\\u000d\\u0009\""},
        {"</script><b>&", "\"\\u003c/script\\u003e\\u003cb\\u003e\\u0026\""},
        {std::string("nul\0", 4), "\"nul\\u0000\""},
        {"\xc3\xb6\x7f", "\"\\u00c3\\u00b6\\u007f\""},
    };
    for (const auto& [text, json] : cases) EXPECT_EQ(JsonString(text), json);
    EXPECT_EQ(JsonObject().Text("name", "a\"b").Number("lap_ms", 54363).Flag("accepted", true).Close(),
              "{\"name\":\"a\\\"b\",\"lap_ms\":54363,\"accepted\":true}");
}

TEST(BoardRules, TheStoresAddressIsShownWithoutItsPassword) {
    const std::pair<const char*, const char*> cases[] = {
        {"postgresql://board:s3cret@db.example:5432/kelvarin", "postgresql://board:***@db.example:5432/kelvarin"},
        {"postgres://board:p@ss@db/kelvarin", "postgres://board:***@db/kelvarin"},
        {"postgresql://board@db/kelvarin", "postgresql://board@db/kelvarin"},
        {"postgresql:///kelvarin?host=/run/postgresql", "postgresql:///kelvarin?host=/run/postgresql"},
        {"postgresql://db/kelvarin?user=board&password=s3cret&sslmode=require",
         "postgresql://db/kelvarin?user=board&password=***&sslmode=require"},
        {"/var/lib/kelvarin/board.sqlite", "/var/lib/kelvarin/board.sqlite"},
        {"host=db password=s3cret dbname=board", "host=db password=*** dbname=board"},
    };
    for (const auto& [url, shown] : cases) EXPECT_EQ(ShownDatabaseUrl(url), shown);
}

TEST(BoardRules, ARecordingsIdIsItsSha256) {
    EXPECT_EQ(ContentHash(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(ContentHash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_TRUE(IsContentHash(ContentHash("abc")));
    EXPECT_FALSE(IsContentHash("BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"));
    EXPECT_FALSE(IsContentHash("ba7816bf"));
    EXPECT_FALSE(IsContentHash("../../../../etc/passwd"));
}

TEST(BoardRules, OneAddressSendsAtMostSoManyInAWindow) {
    using namespace std::chrono_literals;
    RateLimit limit(2, 60s);
    const RateLimit::Clock::time_point start{};
    int64_t retry = 0;
    EXPECT_TRUE(limit.Allow("10.0.0.1", start, retry));
    EXPECT_TRUE(limit.Allow("10.0.0.1", start + 10s, retry));
    EXPECT_FALSE(limit.Allow("10.0.0.1", start + 20s, retry));
    EXPECT_EQ(retry, 40);
    // Another address counts on its own.
    EXPECT_TRUE(limit.Allow("10.0.0.2", start + 20s, retry));
    // The first send leaves the window, and one more is allowed.
    EXPECT_TRUE(limit.Allow("10.0.0.1", start + 60s, retry));
    EXPECT_FALSE(limit.Allow("10.0.0.1", start + 61s, retry));
    EXPECT_EQ(retry, 9);
}

TEST(BoardRules, TheGateLetsSoManyRunAndSoManyWait) {
    ReplayGate gate(1, 1);
    ASSERT_TRUE(gate.Enter());
    std::thread waiter([&gate] {
        EXPECT_TRUE(gate.Enter());
        gate.Leave();
    });
    while (gate.Waiting() != 1) std::this_thread::yield();
    // One running and one waiting: the next is turned away.
    EXPECT_FALSE(gate.Enter());
    gate.Leave();
    waiter.join();
    EXPECT_EQ(gate.Running(), 0);
    EXPECT_EQ(gate.Waiting(), 0);
    EXPECT_TRUE(gate.Enter());
    gate.Leave();
}

TEST(BoardRules, ConnectionsBeyondTheQueueWaitToBeAccepted) {
    ConnectionQueue queue(1, 1);
    std::mutex mutex;
    std::condition_variable changed;
    bool serving = false;
    bool release = false;
    queue.enqueue([&] {
        std::unique_lock<std::mutex> lock(mutex);
        serving = true;
        changed.notify_all();
        changed.wait(lock, [&] { return release; });
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return serving; });
    }
    int32_t served = 0;
    queue.enqueue([&served] { ++served; });  // waits for the thread
    std::atomic<bool> accepted{false};
    std::thread third([&] {
        queue.enqueue([&served] { ++served; });
        accepted = true;
    });
    while (queue.Held() != 1) std::this_thread::yield();
    EXPECT_FALSE(accepted);
    EXPECT_EQ(queue.Waiting(), 1);
    {
        const std::lock_guard<std::mutex> lock(mutex);
        release = true;
    }
    changed.notify_all();
    third.join();
    queue.shutdown();
    EXPECT_EQ(served, 2);
}

}  // namespace
