#pragma once
// The headless host: virtual time, scripted keys and taps, a 240 x 320 RGB565
// display in memory, faults on request, and a listener that is told about
// every pass, platform call and block of rendered sound.
//
// The host runs the program itself (RunHeadlessProgram): start-up, then one
// pass of the main loop after another, each begun by the host. As a pass
// begins the host reports the pass that has just ended, takes the next
// script line, whose keys then hold for the whole pass and whose tap is
// queued at once, and after the last line queues the quit message. The
// sleep of a pass advances the tick count by the line's DT instead of the
// milliseconds asked for, and renders that much sound.
#include <cstdint>
#include <string>
#include <vector>

#include "host/recording/script_pass.h"

// One script line: one pass of the main loop.
using HeadlessPass = ScriptPass;

// A resource that FindResourceW does not find during the run.
struct HeadlessResource {
    std::string type;  // "PIC" or "MOD"
    int32_t id = 0;
};

class HeadlessListener {
public:
    virtual ~HeadlessListener() = default;
    // Pass `pass` has ended: the state is the one its frame was presented with.
    virtual void PassEnded(int32_t pass) = 0;
    // A recorded platform call; members are extra JSON members (may be empty).
    virtual void CallMade(int32_t pass, const char* name, const char* members, bool hasResult, int32_t result) = 0;
    virtual void MessageBoxShown(int32_t pass, const char* caption, const char* text) = 0;
    // Sound rendered during a sleep: interleaved 16-bit stereo frames.
    virtual void AudioRendered(const int16_t* frames, int32_t frameCount, int32_t rate) = 0;
};

struct HeadlessSetup {
    std::vector<HeadlessPass> script;
    uint32_t tick0 = 0;
    std::vector<HeadlessResource> removedResources;
    std::vector<std::string> failingStages;  // "createwindow", "gxopeninput", ...
    HeadlessListener* listener = nullptr;    // not owned; null records nothing
    // Whether the sound is kept: every frame of it rendered and handed to the
    // listener. When it is not, a sleep renders the song only as far as it
    // plays (where it ends is the game's business: it starts it again) and
    // hands nothing over; the silence after it is not rendered at all.
    bool soundKept = true;
};

// Starts a run: the host forgets everything of an earlier run (tick count,
// pass number, display memory, sound source) and follows the setup.
void StartHeadlessRun(const HeadlessSetup& setup);
// Ends a run: the listener is detached, faults and the script are dropped.
void EndHeadlessRun();

// Runs the program over the started run, as WinMain would: start-up, then
// a pass for each script line and the pass that fetches the quit message.
// Returns what WinMain would return.
int32_t RunHeadlessProgram();

// Begins the next pass (as RunHeadlessProgram does before each): reports
// the one that has ended, takes the next script line and queues its tap, or
// the quit message after the last line.
void BeginHeadlessPass();

// The current pass: 0 during start-up, then 1, 2, ... (the pass in whose
// drain the quit message was fetched, once the program has ended).
int32_t HeadlessPassNumber();
// How many frames were shown (display memory handed out and given back).
int32_t HeadlessFramesShown();
// How many frames of sound the sleeps of the run stood for while the sound
// output was open, rendered or not: what a WAV file of the run would hold.
uint64_t HeadlessSoundFrames();
