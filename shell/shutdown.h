#pragma once
// Releases everything start-up created, in a fixed order.
void ShutdownGame();
