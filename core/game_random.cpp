// The game's random numbers (game_random.h): GNU's additive feedback
// generator, degree 31, separation 3, its 31 words filled from the seed 1
// by the multiplier 16807 modulo 2^31 - 1 and the first 310 results
// dropped, as the desktop's C library seeds an unseeded rand().
#include "core/game_random.h"

namespace {

constexpr int32_t kDegree = 31;
constexpr int32_t kSeparation = 3;
constexpr int32_t kDropped = 10 * kDegree;
constexpr int32_t kStartSeed = 1;

uint32_t words[kDegree];
int32_t front = kSeparation;
int32_t rear = 0;
bool started = false;

uint32_t NextResult() {
    words[front] += words[rear];
    const uint32_t result = words[front] >> 1;
    front = (front + 1) % kDegree;
    rear = (rear + 1) % kDegree;
    return result;
}

}  // namespace

void ResetGameRandom() {
    int32_t word = kStartSeed;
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
    started = true;
}

int32_t GameRandom() {
    if (!started) ResetGameRandom();
    return static_cast<int32_t>(NextResult());
}
