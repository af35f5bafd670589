// Rival behaviour and the visibility lists.
#include "cars/rival_behaviour.h"

#include <cstdint>
#include <cstdlib>

#include "cars/player_car.h"
#include "cars/rival_field.h"
#include "core/game_globals.h"

namespace {

constexpr int32_t kSideStep = 2;
constexpr int32_t kLineLimit = 200;
// Visible from 10 behind the player to 320 ahead; more than 10 ahead is
// drawn before the player's car, the rest after it.
constexpr int32_t kVisibleAhead = 320;
constexpr int32_t kVisibleBehind = -10;
constexpr int32_t kAlongside = 10;

// A follower ahead of the player steers toward the player's line. The three
// cases are one choice on the offsets as they stand before the step.
void Follow(Rival& rival, uint32_t playerPosition, int16_t playerLateral) {
    if (rival.position <= playerPosition) return;
    int32_t lateral = rival.lateral;
    if (playerLateral > rival.lateral) {
        lateral += kSideStep;
    } else if (playerLateral < rival.lateral) {
        lateral -= kSideStep;
    }
    if (lateral > kLineLimit) lateral = kLineLimit;
    if (lateral < -kLineLimit) lateral = -kLineLimit;
    rival.lateral = static_cast<int16_t>(lateral);
}

// A weaver rests for one frame at each end while it turns.
void WeaveLeft(Rival& rival) {
    if (rival.lateral <= -kLineLimit) {
        rival.mode = kRivalWeavesRight;
    } else {
        rival.lateral = static_cast<int16_t>(rival.lateral - kSideStep);
    }
}

void WeaveRight(Rival& rival) {
    if (rival.lateral < kLineLimit) {
        rival.lateral = static_cast<int16_t>(rival.lateral + kSideStep);
    } else {
        rival.mode = kRivalWeavesLeft;
    }
}

void Append(uint8_t* list, int32_t& count, int32_t index) {
    list[count] = static_cast<uint8_t>(index);
    ++count;
}

void SortByDepth(uint8_t* list, int32_t count) {
    if (count > 0) std::qsort(list, static_cast<size_t>(count), sizeof list[0], CompareRivalDepth);
}

}  // namespace

void UpdateRivals(RivalField& field) {
    const uint32_t playerPosition = globals.playerCar->position;
    const int16_t playerLateral = globals.playerCar->lateral;
    int32_t aheadCount = 0;
    int32_t alongsideCount = 0;

    for (int32_t i = 0; i < kRivalCount; ++i) {
        Rival& rival = field.rivals[i];
        rival.position += rival.speed;
        switch (rival.mode) {
        case kRivalFollows: Follow(rival, playerPosition, playerLateral); break;
        case kRivalWeavesLeft: WeaveLeft(rival); break;
        case kRivalWeavesRight: WeaveRight(rival); break;
        default: break;
        }

        // Measured as a signed difference, so that the split between the
        // lists holds across the wrap of the 32-bit positions as the window
        // does.
        const int32_t ahead = static_cast<int32_t>(rival.position - playerPosition);
        if (ahead > kVisibleAhead || ahead < kVisibleBehind) continue;
        if (ahead > kAlongside) {
            Append(field.aheadList, aheadCount, i);
        } else {
            Append(field.alongsideList, alongsideCount, i);
        }
    }

    field.aheadList[aheadCount] = kRivalListEnd;
    field.alongsideList[alongsideCount] = kRivalListEnd;
    SortByDepth(field.aheadList, aheadCount);
    SortByDepth(field.alongsideList, alongsideCount);
}

int CompareRivalDepth(const void* a, const void* b) {
    const Rival* rivals = globals.rivalField->rivals;
    const uint8_t first = *static_cast<const uint8_t*>(a);
    const uint8_t second = *static_cast<const uint8_t*>(b);
    const int32_t depth = static_cast<int32_t>(rivals[second].position - rivals[first].position);
    // Tied rivals in index order, as a stable sort of the list (built in
    // index order) leaves them, whatever sort the C library has.
    if (depth != 0) return depth;
    return static_cast<int32_t>(first) - static_cast<int32_t>(second);
}
