#pragma once
// The pause in the page, as the desktop's: while it lasts no passes run
// (timing.h), the game's time stands still and the sound stops where it is,
// so the game never sees it. Only a race pauses (the game opens its sound
// output when the race starts). The overlay shows "PAUSED" over the picture
// (overlay.h).
enum class PauseCause {
    Player,  // P or a controller's Back: lasts until P or Back again
    Focus,   // the page lost the focus: lasts until it has it back
};

bool GamePaused();

// Pauses for that cause; true when the pause began now.
bool PauseGame(PauseCause cause);
// Ends a pause of that cause, the player's P or Back ending either; true
// when the pause ended now.
bool ResumeGame(PauseCause cause);
