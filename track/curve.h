#pragma once
// Curve progression along the lap and the panorama scroll that follows it.
struct PlayerView;
struct Track;

// Advances panoramaScroll with the player's speed and the bend, then moves
// curveIndex / curveTotal up to the player's lap position (at most one
// CurvePoint per call).
void UpdateCurve(Track& track, const PlayerView& player);
