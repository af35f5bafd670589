// The Track's construction and release.
#include "track/track.h"

#include "core/game_globals.h"
#include "track/tables.h"

// Pictures are overwritten here without a release call, so a Track that has loaded its assets goes
// through ReleaseTrack before it is constructed again.
void ConstructTrack(Track& track) {
    for (SpriteStrip& strip : track.sceneryStrips) strip = SpriteStrip{};
    track.firstScenery = 0;
    track.fontImage = Image{};
    track.hudPanelImage = Image{};
    track.panoramaImage = Image{};
    track.gaugeImage = Image{};
    track.dashboardImage = Image{};
    track.gaugeX = 0;
    track.gaugeY = 0;
    track.seconds = 0;
    track.minutes = 0;
    track.curveIndex = 0;
    track.curveTotal = 0;
    track.dashboardY = 0;
    track.panoramaScroll = 0.0f;
    track.hudPanelRect = Rect{};
    track.gaugeRect = Rect{};
    track.dashboardRect = Rect{};
    for (uint16_t& entry : track.passingList) entry = 0;
    for (uint16_t& entry : track.aheadList) entry = 0;
    // Entry 0 is a valid scenery index, so the end mark is what makes a list empty;
    // DrawSceneryList can then run before the first UpdateSceneryVisibility.
    track.passingList[0] = kSceneryListEnd;
    track.aheadList[0] = kSceneryListEnd;

    BuildDepthTable();
    BuildRowScaleTable();
    FillStripeColors();
    // Ten digits need eleven edges, as each digit ends where the next begins; the largest, 98,
    // fits in a byte.
    for (int32_t d = 0; d <= kDigits; ++d) track.fontEdges[d] = static_cast<uint8_t>(kDigitEdges[d]);
    // Appends at globals.curveCount without resetting it, so the bends begin at index 0 only when
    // that count is 0 beforehand.
    BuildCurveList();
}

void ReleaseTrack(Track& track) {
    ReleaseImage(track.dashboardImage);
    ReleaseImage(track.gaugeImage);
    ReleaseImage(track.panoramaImage);
    ReleaseImage(track.hudPanelImage);
    ReleaseImage(track.fontImage);
    for (int32_t kind = kSceneryKinds - 1; kind >= 0; --kind) {
        SpriteStrip& strip = track.sceneryStrips[kind];
        // A strip still in its constructed state has no images, as when loading stopped early, and
        // is passed over.
        if (strip.images != nullptr) ReleaseSpriteStrip(strip);
    }
}
