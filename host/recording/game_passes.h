#pragma once
// What the game observes of a host with a window, pass by pass: the tick
// count, the keys it samples, the taps and the quit queued for it. Live,
// these are held to what a replay script can say, without a change a player
// could notice, and kept as a recording of the run:
//
// - the tick count is read from the host's clock once per pass, as the
//   pass's sleep ends (where a script's DT is applied), and counts from 0 at
//   the program's start, so two reads in one pass never differ and the
//   recording needs no starting tick;
// - each key's first answer in a pass stands for the whole pass;
// - a pass is given at most one tap, and the host's quit never comes in the
//   pass of a tap: what comes after waits for the next pass (33 ms).
//
// Watching, the game sees a script's passes instead, as the replay tool's
// headless host gives them, and the player's taps do not reach it.
// A pass begins at the first look at the message queue after a sleep, or at
// the very first one; pass numbers count from 1, start-up is pass 0. Plain
// rules, no clock, no SDL, no browser: the host gives the time.
#include <cstdint>
#include <string>
#include <vector>

#include "host/recording/recording_format.h"
#include "host/recording/script_pass.h"

enum class ScriptKey : uint8_t { SteerLeft, SteerRight, Accelerate };

// What a look at the message queue brings.
struct PassStart {
    int32_t endedPass = 0;  // the pass that ended as this one began; 0: none
    bool tap = false;       // queue a tap now (one that waited, or the script's)
    bool quit = false;      // queue the host's quit now
};

class GamePasses {
public:
    // A live run from program start, recorded under this header; `liveTicks`
    // is the host's clock now, the game's tick count 0.
    void StartLive(const RecordingHeader& header, uint32_t liveTicks);
    // A run that plays a script (watching a recording): nothing is recorded.
    void StartScript(const std::vector<ScriptPass>& script);

    PassStart Look();
    // A tap for the game: true to queue it now; false when it waits for the
    // next pass, or, watching, never reaches the game.
    bool Tap();
    // The host's quit: true to queue it now; false when it waits for the
    // next pass, which begins with it.
    bool Quit();

    // How long this pass's sleep is to last: the script's DT, or, live, what
    // the game asks for.
    uint32_t SleepFor(uint32_t asked) const;
    // The sleep has ended with the host's clock at `liveTicks`; the game's
    // milliseconds it stood for.
    uint32_t Slept(uint32_t liveTicks);
    uint32_t Ticks() const { return ticks_; }

    // The key's answer for this pass; `live` is the host's own.
    bool KeyDown(ScriptKey key, bool live);

    bool Watching() const { return watching_; }
    int32_t Pass() const { return pass_; }
    // Whether the game was given a tap (a race was started) in this run.
    bool Tapped() const { return tapped_; }

    // The whole recording so far: every pass that has slept, and one that
    // ended the program in its drain after its tap.
    std::string Recording() const;

private:
    struct Observed {
        ScriptPass line;
        bool keyAsked[3] = {false, false, false};
        bool slept = false;
    };

    RecordingHeader header_;
    std::vector<ScriptPass> passes_;  // live: the passes that have slept; watching: the script
    Observed current_;
    bool watching_ = false;
    int32_t pass_ = 0;
    uint32_t ticks_ = 0;
    uint32_t liveBase_ = 0;
    int32_t tapsWaiting_ = 0;
    bool quitWaiting_ = false;
    bool tapped_ = false;
};
