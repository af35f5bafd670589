#pragma once
// The game's time in the page and the pace of its passes (host.h:
// HostTickCount, HostSleep). The page's frames drive the passes (main.cpp):
// a pass runs at the first frame that comes one interval after the previous
// pass started (platform/pass_pacer.h), the interval being what the game's
// sleep asked for; the sleep itself never waits. While the page is hidden no
// pass runs and the clock stands still (platform/pausable_clock.h).

// Starts following the page's visibility.
void FollowPageVisibility();

// Whether a pass is to run at the page's frame of `frameTime` (the page's
// clock, milliseconds); if so, the pass has started.
bool StartPassIfDue(double frameTime);

// The pass started last has ended: the page hears how long the game worked
// on it, its sleep (the sound it rendered) left out.
void EndPass();
