#pragma once
// The host's own messages over the picture, in the look of the game's HUD
// (host/common/overlay_layout.h): "PAUSED" while the game is paused, the
// question and its answers while it asks before the race ends
// (host/common/game_pause.h), the sound level for a moment after it
// changes, the laps as they are completed and the line between them
// (host/result/lap_notes.h, as the settings allow), a watched recording's
// label and keys (host/common/host_keys.h), on the title the player's
// records and the host's keys, and the result card after a race, its
// answers naming a controller's buttons while one is connected
// (host/common/answer_lines.h).
// Drawn into the window over the magnified frame, never into the game's
// display.
#include <SDL.h>

#include <string>
#include <vector>

#include "host/common/frame_layout.h"
#include "host/result/race_records.h"
#include "host/result/race_result.h"
#include "host/result/result_card.h"

// The sound level is shown from now on for a moment.
void ShowSoundLevel();

// A card of lines in columns (the race's result, result_screen.h), those
// that beat a record in the HUD's red, is shown instead of all else until
// it is hidden.
void ShowCard(const std::vector<CardLine>& lines);
void HideCard();

// The race whose laps are told from now on (null: none); until it has
// had a race frame, the title's lines are shown.
void TellLapsOf(const RaceResult* race);

// The player's records the title shows from now on.
void ShowRecords(const RaceRecords& records);

// Draws what there is to show over the frame placed at `layout`.
void DrawOverlay(SDL_Renderer* renderer, const FrameLayout& layout);
