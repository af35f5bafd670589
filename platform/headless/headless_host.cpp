// Placeholder headless host: virtual time and a display in memory.
#include <cstdint>

#include "platform/host.h"

namespace {
// Virtual milliseconds, moved on only by HostSleep: a loop that waits for the tick to change
// without sleeping would never end.
uint32_t tick = 0;
// 320 rows of 480 bytes, which is 240 pixels of two bytes each; HostDisplaySize has to report the
// same shape.
uint8_t display[320 * 480];
}  // namespace

uint32_t HostTickCount() { return tick; }
void HostSleep(uint32_t milliseconds) { tick += milliseconds; }
void HostPollInput() {}
bool HostKeyDown(int32_t) { return false; }
bool HostCreateWindow(int32_t, int32_t) { return true; }
void HostDestroyWindow() {}
void HostDisplaySize(int32_t& width, int32_t& height, int32_t& pitch) {
    width = 240;
    height = 320;
    pitch = 480;
}
// The same memory every time, never cleared here, so rows the game does not redraw keep their
// pixels.
uint8_t* HostBeginFrame() { return display; }
void HostEndFrame() {}
void HostShowError(const char*, const char*) {}
// Reports success but drops the source, so no frames are ever pulled from it.
bool HostOpenAudio(int32_t, HostAudioSource) { return true; }
void HostCloseAudio() {}
void HostLockAudio() {}
void HostUnlockAudio() {}
bool HostCallFails(const char*) { return false; }
bool HostResourceRemoved(const char*, int32_t) { return false; }
bool HostRecordsCalls() { return false; }
void HostRecordCall(const char*, const char*, bool, int32_t) {}
void HostRecordMessageBox(const char*, const char*) {}
