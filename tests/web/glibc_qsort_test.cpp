// The stand-in qsort() of the WebAssembly build: the order the desktop C
// library gives, equal entries in their first order. This program links the
// stand-in, which takes the place of the C library's qsort().
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// An entry as the game sorts them: a depth, and the index it came in at.
struct Entry {
    int32_t depth;
    int32_t index;
};

int CompareDepth(const void* a, const void* b) {
    const int32_t left = static_cast<const Entry*>(a)->depth;
    const int32_t right = static_cast<const Entry*>(b)->depth;
    return left < right ? -1 : (left > right ? 1 : 0);
}

std::vector<Entry> Entries(const std::vector<int32_t>& depths) {
    std::vector<Entry> entries;
    for (int32_t i = 0; i < static_cast<int32_t>(depths.size()); ++i) entries.push_back({depths[i], i});
    return entries;
}

TEST(GlibcQsort, SortsByDepthKeepingEqualEntriesInOrder) {
    struct Case {
        const char* name;
        std::vector<int32_t> depths;
    };
    const Case cases[] = {
        {"one", {7}},
        {"sorted", {1, 2, 3, 4}},
        {"reversed", {4, 3, 2, 1}},
        {"all equal", {5, 5, 5, 5, 5}},
        {"ties among others", {3, 1, 3, 2, 1, 3, 2}},
        {"a full field of rivals", {9, 2, 9, 4, 4, 8, 1, 9, 2, 2, 7, 4, 0, 9, 3, 3, 5, 6, 1, 9, 8, 4, 2, 2, 0,
                                    7, 7, 1, 3, 9, 5, 5}},
    };
    for (const Case& c : cases) {
        std::vector<Entry> sorted = Entries(c.depths);
        std::qsort(sorted.data(), sorted.size(), sizeof(Entry), CompareDepth);
        std::vector<Entry> expected = Entries(c.depths);
        std::stable_sort(expected.begin(), expected.end(),
                         [](const Entry& a, const Entry& b) { return a.depth < b.depth; });
        ASSERT_EQ(sorted.size(), expected.size()) << c.name;
        for (size_t i = 0; i < sorted.size(); ++i) {
            EXPECT_EQ(sorted[i].depth, expected[i].depth) << c.name << " at " << i;
            EXPECT_EQ(sorted[i].index, expected[i].index) << c.name << " at " << i;
        }
    }
}

// Entries of one byte and of an odd size move whole.
TEST(GlibcQsort, MovesEntriesOfAnySize) {
    uint8_t bytes[] = {9, 3, 7, 3, 1};
    std::qsort(bytes, sizeof bytes, 1, [](const void* a, const void* b) {
        return static_cast<int>(*static_cast<const uint8_t*>(a)) - static_cast<int>(*static_cast<const uint8_t*>(b));
    });
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 5), (std::vector<uint8_t>{1, 3, 3, 7, 9}));

    struct Odd {
        uint8_t key;
        uint8_t payload[2];
    };
    Odd odd[] = {{2, {20, 21}}, {1, {10, 11}}, {2, {22, 23}}};
    static_assert(sizeof(Odd) == 3);
    std::qsort(odd, 3, sizeof(Odd), [](const void* a, const void* b) {
        return static_cast<int>(static_cast<const Odd*>(a)->key) - static_cast<int>(static_cast<const Odd*>(b)->key);
    });
    EXPECT_EQ(odd[0].payload[0], 10);
    EXPECT_EQ(odd[1].payload[1], 21);
    EXPECT_EQ(odd[2].payload[1], 23);
}

}  // namespace
