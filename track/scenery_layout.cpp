// The roadside scenery of the lap and the loading of the track's pictures.
#include "track/scenery_layout.h"

#include "core/game_globals.h"
#include "gfx/pic_decoder.h"
#include "track/track.h"

namespace {

// One row of the placement table: items of one kind and side (-1 left, +1
// right, 0 both sides) at start, start + step, ..., before end.
struct PlacementRow {
    SceneryKind kind;
    // Side 0 still makes a single item, which DrawSceneryList draws twice, so it takes one place
    // in the array.
    int8_t side;
    int32_t start;
    int32_t end;
    int32_t step;
};

// clang-format off
constexpr PlacementRow kPlacement[] = {
    {kBillboard, -1, 50, 1000, 120},         {kBillboard, 1, 1100, 2400, 120},
    {kTree, 0, 2500, 3800, 80},              {kWindBoard, -1, 3900, 4800, 120},
    {kTree, 0, 4900, 6600, 80},              {kChevronLeft, 1, 6700, 8600, 90},
    {kTree, 1, 8700, 10000, 80},             {kChevronRight, -1, 10050, 10350, 80},
    {kTree, 0, 10500, 12700, 90},            {kChevronRight, -1, 12800, 14000, 90},
    {kBillboard, 1, 14200, 15000, 120},      {kChevronRight, -1, 15200, 16500, 90},
    {kTree, 0, 17000, 19000, 90},            {kChevronLeft, 1, 19500, 20900, 90},
    {kChevronRight, -1, 21300, 22900, 90},   {kChevronLeft, 1, 23400, 25500, 90},
    {kTree, 0, 25700, 28000, 90},            {kWindBoard, 0, 28200, 29800, 120},
    {kChevronRight, -1, 30000, 32000, 90},   {kTree, 0, 32100, 35100, 90},
    {kChevronRight, -1, 35200, 37200, 90},   {kWindBoard, 1, 37300, 39000, 120},
    {kTree, 0, 39100, 40000, 90},            {kBillboard, 1, 40100, 42000, 120},
    {kChevronLeft, 1, 42100, 43000, 90},     {kTree, 0, 43100, 45200, 90},
    {kChevronLeft, 1, 45300, 46400, 90},     {kWindBoard, -1, 46600, 48000, 120},
    {kTree, 0, 48000, 50300, 90},            {kBillboard, 1, 50300, 51600, 120},
    {kTree, 0, 51600, 53500, 90},            {kWindBoard, -1, 53500, 54100, 120},
};
// clang-format on

// The bottom strip counts as 13 rows, whatever its picture's height.
constexpr int32_t kDashboardRows = 13;

// Stops at the first picture that fails and releases nothing itself; what loaded before stays in
// the Track for ReleaseTrack.
bool LoadPictures(Track& track) {
    for (int32_t kind = 0; kind < kSceneryKinds; ++kind) {
        const SceneryStripPictures& load = kSceneryStripPictures[kind];
        if (!LoadSpriteStrip(track.sceneryStrips[kind], load.firstId, load.count)) return false;
    }
    return LoadPicture(track.fontImage, kFontPicture) && LoadPicture(track.hudPanelImage, kHudPanelPicture) &&
           LoadPicture(track.panoramaImage, kPanoramaPicture) && LoadPicture(track.dashboardImage, kDashboardPicture) &&
           LoadPicture(track.gaugeImage, kGaugePicture);
}

}  // namespace

// Items go in behind those already placed, so calls must come in rising order of position:
// UpdateSceneryVisibility stops at the first item beyond its window and takes item 0 as the start
// of the lap.
void PlaceScenery(Track& track, uint8_t kind, int8_t side, int32_t start, int32_t end, int32_t step) {
    // Keeps a zero step out of the division below and a negative one from running the positions
    // backwards.
    if (step <= 0) return;
    // The division drops the remainder: 50 to 1000 by 120 gives 7 items, the last at 770. An end
    // before start gives zero or a negative count, and the loop places nothing.
    int32_t n = (end - start) / step;
    // The scenery array has a fixed capacity; items beyond it are not placed.
    if (n > kSceneryCapacity - globals.sceneryCount) n = kSceneryCapacity - globals.sceneryCount;
    for (int32_t k = 0; k < n; ++k) {
        const uint32_t position = static_cast<uint32_t>(start) + static_cast<uint32_t>(k) * static_cast<uint32_t>(step);
        track.scenery[globals.sceneryCount + k] = SceneryItem{kind, side, position};
    }
    // A negative n must not lower the count, or later calls would overwrite items already placed.
    if (n > 0) globals.sceneryCount = globals.sceneryCount + n;
}

bool LoadTrackAssets(Track& track) {
    // PlaceScenery appends at this count, so it has to start at 0 for a repeated load to replace
    // the scenery rather than add to it.
    globals.sceneryCount = 0;
    // The rows stand in rising order of position without overlap, which gives the scan its sorted
    // array. Together they make 506 items, within the capacity of 600.
    for (const PlacementRow& row : kPlacement) {
        PlaceScenery(track, row.kind, row.side, row.start, row.end, row.step);
    }

    // On failure the scenery is already laid out, but the rectangles and screen places below keep
    // their earlier values.
    if (!LoadPictures(track)) return false;

    // Only right and bottom are set from here on; left and top stay as ConstructTrack left them.
    // The sizes come from the pictures, so this has to follow the loading.
    track.hudPanelRect.right = track.hudPanelImage.width;
    track.hudPanelRect.bottom = track.hudPanelImage.height;
    // In a buffer 240 rows high the strip starts at row 227, just below the road's last row, 226.
    track.dashboardY = globals.bufferHeight - kDashboardRows;
    track.dashboardRect.bottom = kDashboardRows;
    track.dashboardRect.right = track.dashboardImage.width;
    track.gaugeX = globals.bufferWidth - track.gaugeImage.width;
    // The gauge stands on the strip's top edge and against the right side of the buffer, so
    // dashboardY must be set first.
    track.gaugeY = track.dashboardY - track.gaugeImage.height;
    track.gaugeRect.right = track.gaugeImage.width;
    track.gaugeRect.bottom = track.gaugeImage.height;
    return true;
}
