#pragma once
// The background music: started by the first tap, restarted whenever it has
// finished, stopped at shutdown.
bool StartMusic();
void RestartMusicIfFinished();
void StopMusic();
