#pragma once
// The host's own messages over the picture, as the desktop shows them:
// "PAUSED" while the game is paused, the question and its answers while it
// asks before the race ends, the sound level for a moment after it
// changes, the laps as they are completed and the line between them
// (localStorage "kelvarin.lapNotes" and "kelvarin.lapLine" set to "0" turn
// them off), a watched recording's label and keys, and on the title the
// player's records and the host's keys. Drawn at the frame's own
// resolution into a layer of the page over the canvas (the desktop's
// letters are two frame pixels a dot and its box stands on whole frame
// pixels, so the two look alike at any scale), never into the game's
// display.
#include "host/common/end_prompt.h"
#include "host/common/sound_level.h"
#include "host/result/race_records.h"
#include "host/result/race_result.h"

// What the state of the pause and the question shows from now on.
void ShowPrompt(PromptState state);

// Whether a game controller is connected: the question then names its
// buttons (host/common/answer_lines.h).
void ShowControllerConnected(bool connected);

// The level is shown from now on for a moment.
void ShowSoundLevel(SoundLevel level);

// After each pass: the laps' lines, or the title's, drawn again when they
// changed.
void ShowLaps(const RaceResult& race, const RaceRecords& records);
