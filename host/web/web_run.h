#pragma once
// The browser's run as the game observes it (host/recording/
// recorded_run.h): live, every race is recorded, and the page is given the
// recording when the game ends, to save or share; when the page starts the
// game with a recording to watch, the game plays it instead, in real time
// (or up to the lap the page names four times as fast: watched_lap.h).
// A page that asks for it (the tests do, with `?trace` in its address) is
// given the run's trace too, as the replay tool writes it.
#include <cstdint>
#include <string>

// Before the game starts. False with the one-line message when the
// recording to watch cannot be played.
bool StartWebRun(std::string& error);

// As the game ends: the trace's end line, and the recording (of a live run
// that raced) kept as the last race (kept_races.h) and handed to the page
// with the trace.
void FinishWebRun(int32_t exitCode);
