#include "host/common/display_memory.h"

#include <cstring>

#include "host/common/frame_layout.h"
#include "port/host.h"

namespace {

// On a 32-byte boundary, as are its rows (480 bytes apart): the turn's
// 32-byte stores then never straddle two cache lines.
alignas(32) uint8_t displayMemory[kDisplayBytes];
bool displayShown = false;

}  // namespace

void SetDisplayShown(bool shown) { displayShown = shown; }

const uint8_t* DisplayMemory() { return displayMemory; }

void ClearDisplayMemory() { std::memset(displayMemory, 0, sizeof displayMemory); }

void HostDisplaySize(int32_t& width, int32_t& height, int32_t& pitch) {
    width = kDisplayWidth;
    height = kDisplayHeight;
    pitch = kDisplayPitch;
}

uint8_t* HostBeginFrame() { return displayShown ? displayMemory : nullptr; }
