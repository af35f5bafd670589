// Placeholder until the track code lands.
#include "track/track.h"

void ConstructTrack(Track& track) { track = Track{}; }
bool LoadTrackAssets(Track&) { return true; }
void ReleaseTrack(Track&) {}
