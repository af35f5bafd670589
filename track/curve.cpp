// Curve progression along the lap and the panorama scroll.
#include "track/curve.h"

#include "core/game_globals.h"
#include "track/player_view.h"
#include "track/tables.h"
#include "track/track.h"

namespace {

// The single-precision value nearest to 1/38: the scroll per unit of speed,
// so that at the top speed of 38 the panorama moves curveTotal / 8 pixels.
constexpr float kScrollPerSpeed = 1.0f / 38.0f;
constexpr float kScrollPerBend = 0.125f;
// The lap's first point (at 0) is waited for at the lap's last position.
constexpr uint32_t kLapEndBias = LapLength - 1;

}  // namespace

void UpdateCurve(Track& track, const PlayerView& player) {
    const float bySpeed = static_cast<float>(player.speed) * kScrollPerSpeed;
    const float byBend = static_cast<float>(track.curveTotal) * kScrollPerBend;
    const float shift = bySpeed * byBend;
    track.panoramaScroll = track.panoramaScroll + shift;

    const uint32_t lapPosition = player.position % LapLength;
    uint32_t next = track.curveIndex + 1;
    uint32_t bias = 0;
    if (next >= globals.curveCount) {
        next = 0;
        bias = kLapEndBias;
        // The lap position has wrapped while the last point was current:
        // the new lap starts from point 0 (curveTotal is already back to 0).
        if (lapPosition < globals.CurveList[1].position) track.curveIndex = 0;
    }
    if (globals.CurveList[next].position + bias > lapPosition) return;

    track.curveIndex = next;
    if (next == 0) {
        track.curveTotal = 0;
    } else {
        track.curveTotal = track.curveTotal + globals.CurveList[next].step;
    }
}
