#pragma once
// The game's time in the page and the pace of its passes (host.h:
// HostTickCount, HostSleep), the desktop's schedule: every pass starts one
// interval after the previous one was planned to start, the interval being
// what the game's sleep asked for; a late pass is followed at once, never
// by a burst to catch up (host/common/pass_pacer.h). The sleep itself never
// waits: a timer of the page starts the next pass. While the page is hidden
// or the game is paused (host/common/game_pause.h) no pass runs and the
// clock stands still (host/common/pausable_clock.h).

// Starts following the page's visibility.
void FollowPageVisibility();

// Runs `pass` on that schedule from now on, the first at once, until it
// answers false.
void StartPassTimers(bool (*pass)());

// The game's pause begins (true) or ends: the passes and the clock stop or
// go on.
void HoldPasses(bool hold);
