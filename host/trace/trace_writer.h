#pragma once
// The trace of a run, one JSON object per line: the events (recorded
// platform calls and error boxes) as they happen, one record per pass, and
// the end line (docs/replay.md). Written by the replay tool over the
// headless host and by the desktop game of its live run, so that the two
// can be compared line for line. It reads the game's state (above
// kelvarin_shell) and the host's display memory: 240 x 320 RGB565 pixels,
// rows 480 bytes apart.
#include <cstdint>
#include <ostream>

class TraceWriter {
public:
    explicit TraceWriter(std::ostream& out);

    // {"pass":P,"event":NAME[,members][,"result":R]}
    void WriteEvent(int32_t pass, const char* name, const char* members, bool hasResult, int32_t result);
    // {"pass":P,"event":"MessageBoxW","caption":..,"text":..}
    void WriteMessageBox(int32_t pass, const char* caption, const char* text);
    // The title pass: the display's CRC.
    void WriteTitlePass(int32_t pass, const uint8_t* display);
    // The race pass: the player, track, rivals and clock, and both CRCs.
    void WriteRacePass(int32_t pass, int32_t frame, const uint8_t* display);
    // {"exit":CODE,"passes":P,"raceFrames":N}
    void WriteEnd(int32_t exitCode, int32_t passes, int32_t raceFrames);

private:
    std::ostream& out_;
};

// A text as a JSON string, quotes included.
void WriteJsonString(std::ostream& out, const char* text);
