#pragma once
// The pause, the desktop host's alone: while it lasts no passes run (the
// host holds the game inside its input poll, input/input.cpp), the game's
// time stands still and the music stops where it is, so the game never sees
// it. Only a race pauses (the game opens its sound output when the race
// starts); the title has nothing to hold still. The window shows "PAUSED"
// over the frame (video/overlay.h); whoever begins or ends a pause redraws
// it.
enum class PauseCause {
    Player,  // P or a controller's Back: lasts until P or Back again
    Focus,   // the window lost the focus or was minimised: lasts until it has it back
};

bool GamePaused();

// Pauses for that cause; true when the pause began now.
bool PauseGame(PauseCause cause);
// Ends a pause of that cause, the player's P or Back ending either; true
// when the pause ended now.
bool ResumeGame(PauseCause cause);
