#pragma once
// The clock stops while the page is hidden: the game sleeps through it and
// the time does not count (host.h: HostTickCount, HostSleep).

// Starts following the page's visibility.
void FollowPageVisibility();
