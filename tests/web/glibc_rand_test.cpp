// The stand-in rand() of the WebAssembly build against the desktop C
// library's own generator. This program links the stand-in, which takes the
// place of the C library's rand() and srand(); random() and srandom() stay
// the C library's, and in it they are the same generator as rand().
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int32_t kResults = 5000;

TEST(GlibcRand, UnseededSequenceIsTheDesktops) {
    // Neither has been seeded yet: both start as if seeded with 1.
    for (int32_t i = 0; i < kResults; ++i) ASSERT_EQ(std::rand(), random()) << "result " << i;
}

TEST(GlibcRand, SeededSequencesAreTheDesktops) {
    struct Case {
        const char* name;
        unsigned int seed;
    };
    const Case cases[] = {
        {"one, as a replay reseeds", 1},
        {"zero, taken as one", 0},
        {"a small seed", 12345},
        {"the largest positive", 0x7FFFFFFF},
        {"top bit set", 0x80000000u},
        {"all bits set", 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        std::srand(c.seed);
        srandom(c.seed);
        for (int32_t i = 0; i < kResults; ++i) ASSERT_EQ(std::rand(), random()) << c.name << ", result " << i;
    }
}

}  // namespace
