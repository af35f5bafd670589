#pragma once
// The port surface: the narrow interface between the platform stand-ins
// (wince.cpp, gapi.cpp, modmusic.cpp) and the machine they run on. Every host
// implements all of it and nothing else; exactly one host is linked into each
// program: the desktop host (host/desktop/) for the game, the browser host
// (host/web/) for the game in a web page, the headless host
// (host/headless/) for the tests and tools. Fault injection and the
// record of platform calls are the probe's (port/probe.h), not the host's.
#include <cstdint>

// Time. The tick count is 32-bit milliseconds that wraps.
uint32_t HostTickCount();
void HostSleep(uint32_t milliseconds);

// Input. HostPollInput runs whenever the game looks at its message queue; the
// host then queues taps (QueueTap) and the quit message (PostQuitMessage) for
// what happened since the last poll. HostKeyDown answers for one virtual-key
// code (see port/key_assignment.h for the codes the game is given).
void HostPollInput();
bool HostKeyDown(int32_t virtualKey);

// Window and display. The display is 16-bit RGB565 memory, portrait.
bool HostCreateWindow(int32_t width, int32_t height);
void HostDestroyWindow();
void HostDisplaySize(int32_t& width, int32_t& height, int32_t& pitch);
// HostBeginFrame gives the display memory, or null when the frame cannot be
// drawn. The memory must still hold the frame last written to it: the game
// writes only what was drawn since then (gfx/present.cpp). HostEndFrame
// shows the frame written since HostBeginFrame.
uint8_t* HostBeginFrame();
void HostEndFrame();

// A modal error box; texts are UTF-8.
void HostShowError(const char* caption, const char* text);

// Sound output: 16-bit interleaved stereo at the given rate. The host calls
// the source for frames whenever it needs them (possibly on another thread);
// the source fills them all and answers how many of them, from the first,
// came from the music: fewer than asked once the song has stopped or come to
// its end, the rest being silence. Player state shared with the source
// changes only between HostLockAudio and HostUnlockAudio.
using HostAudioSource = int32_t (*)(int16_t* frames, int32_t frameCount);
bool HostOpenAudio(int32_t rate, HostAudioSource source);
void HostCloseAudio();
void HostLockAudio();
void HostUnlockAudio();
