// The board's store on a PostgreSQL server, when one is reachable at
// $KELVARIN_BOARD_POSTGRES (CTest runs it under with_postgres.sh, which
// makes one; default postgresql:///kelvarin_board_test): the same rules as
// on SQLite, and two boards sharing it. Skipped, saying why, when there is
// none.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tools/board/board_store.h"
#include "tools/board/content_hash.h"
#include "tools/board/database.h"

namespace {

std::string ServerUrl() {
    const char* url = std::getenv("KELVARIN_BOARD_POSTGRES");
    return url != nullptr && *url != '\0' ? url : "postgresql:///kelvarin_board_test?connect_timeout=3";
}

BoardEntry Entry(const std::string& name, uint32_t lapMs, const std::string& recording) {
    BoardEntry entry;
    entry.id = ContentHash(recording);
    entry.name = name;
    entry.lapMs = lapMs;
    entry.laps = 1;
    entry.accepted = 1'700'000'000;
    return entry;
}

TEST(PostgresStore, TwoBoardsShareOneServer) {
    std::unique_ptr<Database> first;
    try {
        first = OpenDatabase(ServerUrl());
    } catch (const StoreError& failure) {
        GTEST_SKIP() << "no PostgreSQL server reachable: " << failure.what();
    }
    first->Run("DROP TABLE IF EXISTS races", {});
    BoardStore one(std::move(first));
    BoardStore two(OpenDatabase(ServerUrl()));

    EXPECT_EQ(one.Offer(Entry("Ana", 60'000, "a"), "a").result, OfferResult::Added);
    EXPECT_EQ(two.Offer(Entry("Ana", 60'000, "a"), "a").result, OfferResult::Known);
    EXPECT_EQ(two.Offer(Entry("Ana", 61'000, "b"), "b").result, OfferResult::NotBetter);
    const OfferOutcome better = two.Offer(Entry("Ana", 55'000, "c"), "c");
    EXPECT_EQ(better.result, OfferResult::Replaced);
    EXPECT_EQ(better.replacedLapMs, 60'000u);
    EXPECT_EQ(one.Offer(Entry("Bo", 55'000, "d"), "d").result, OfferResult::Added);
    const std::vector<BoardEntry> top = one.Top(10);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].name, "Ana");
    EXPECT_EQ(top[1].name, "Bo");
    EXPECT_EQ(one.RankOf(top[1]), 2);
    EXPECT_EQ(two.Recording(ContentHash("c")).value_or(""), "c");
    EXPECT_FALSE(two.Recording(ContentHash("a")).has_value());
    EXPECT_TRUE(one.Remove(ContentHash("c")));
    EXPECT_FALSE(two.Remove(ContentHash("c")));
    EXPECT_EQ(two.Top(10).size(), 1u);
    one.Remove(ContentHash("d"));
}

}  // namespace
