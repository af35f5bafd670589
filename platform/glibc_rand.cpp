// The desktop C library's rand() and srand(), for builds whose own C library
// has another generator (emscripten's musl). The game takes a collision's
// kick side from rand() and never seeds it, so a replay matches the
// desktop's only when the sequence does: GNU's additive feedback generator,
// degree 31, separation 3, its 31 words filled from the seed by the
// multiplier 16807 modulo 2^31 - 1 and the first 310 results dropped.
#include <cstdint>

namespace {

constexpr int32_t kDegree = 31;
constexpr int32_t kSeparation = 3;
constexpr int32_t kDropped = 10 * kDegree;

uint32_t words[kDegree];
int32_t front = kSeparation;
int32_t rear = 0;
bool seeded = false;

uint32_t NextResult() {
    words[front] += words[rear];
    const uint32_t result = words[front] >> 1;
    front = (front + 1) % kDegree;
    rear = (rear + 1) % kDegree;
    return result;
}

void Seed(uint32_t seed) {
    int32_t word = static_cast<int32_t>(seed == 0 ? 1 : seed);
    words[0] = static_cast<uint32_t>(word);
    for (int32_t i = 1; i < kDegree; ++i) {
        // 16807 * word mod (2^31 - 1), without overflow (Schrage's method).
        word = 16807 * (word % 127773) - 2836 * (word / 127773);
        if (word < 0) word += 2147483647;
        words[i] = static_cast<uint32_t>(word);
    }
    front = kSeparation;
    rear = 0;
    for (int32_t i = 0; i < kDropped; ++i) NextResult();
    seeded = true;
}

}  // namespace

extern "C" void srand(unsigned int seed) {
    Seed(seed);
}

extern "C" int rand() {
    if (!seeded) Seed(1);
    return static_cast<int>(NextResult());
}
