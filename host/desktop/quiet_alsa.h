#pragma once
// The ALSA library writes its own lines on standard error when it finds no
// sound device; the host says so once itself (audio.cpp), so ALSA's are
// kept out.
void QuietAlsa();
