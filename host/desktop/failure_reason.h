#pragma once
// The host's reason for a failure the game is about to report (a window that
// cannot be opened, say): the error box (video/message_box.cpp) shows it on
// a line below the game's own text, for players who never see standard
// error.
void NoteFailureReason(const char* reason);

// The reason noted last; empty when there is none.
const char* FailureReason();
