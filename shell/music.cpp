// Placeholder until the music lands.
#include "shell/music.h"

bool StartMusic() { return true; }
void RestartMusicIfFinished() {}
void StopMusic() {}
