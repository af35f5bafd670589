// Drawing of the rivals.
#include "cars/rival_drawing.h"

#include "cars/player_car.h"
#include "cars/rival_field.h"
#include "core/game_globals.h"
#include "core/screen_layout.h"
#include "gfx/back_buffer.h"
#include "track/projection.h"
#include "track/track.h"

namespace {

constexpr int32_t kFarthestDrawn = 320;
constexpr int32_t kScaleStep = 25;
constexpr int32_t kFirstNearScale = kDistantScales;
constexpr int32_t kSideView = 105;
// One entry more than there are rivals, so the end mark still fits when all of them share one
// list.
constexpr int32_t kListLength = kRivalCount + 1;

}  // namespace

int32_t RivalScaleIndex(int32_t distanceAhead) {
    int32_t distance = distanceAhead;
    if (distance < 0) distance = 0;
    if (distance > kFarthestDrawn) distance = kFarthestDrawn;
    // The clamps keep the index within 0 to 12. Whole division: 296 ahead gives 24 / 25 = 0, 295
    // gives 1, and 20 down to 0 all give 12.
    return (kFarthestDrawn - distance) / kScaleStep;
}

int32_t RivalView(int32_t lateralOffset) {
    if (lateralOffset < -kSideView) return 2;
    if (lateralOffset > kSideView) return 0;
    return 1;
}

const Image& RivalPicture(const RivalField& field, int32_t scaleIndex, int32_t lateralOffset) {
    if (scaleIndex < kFirstNearScale) return field.distantSprites[scaleIndex];
    // Near pictures lie grouped by scale, with the views of one scale side by side.
    return field.nearSprites[kNearViews * (scaleIndex - kFirstNearScale) + RivalView(lateralOffset)];
}

// UpdateRivals sorts its lists farthest first, so nearer cars are painted over those beyond them.
void DrawRivals(const RivalField& field, const uint8_t* list) {
    const PlayerCar& car = *globals.playerCar;
    const Track& track = *globals.trackObject;
    for (int32_t entry = 0; entry < kListLength && list[entry] != kRivalListEnd; ++entry) {
        const Rival& rival = field.rivals[list[entry]];
        const ScreenPoint point = ProjectToScreen(track, car.lateral, car.position, rival.position, rival.lateral);
        // The unsigned difference read as signed stays right across the position wrap; a rival
        // slightly behind comes out negative and gets the largest scale.
        const int32_t scaleIndex = RivalScaleIndex(static_cast<int32_t>(rival.position - car.position));
        const Image& picture = RivalPicture(field, scaleIndex, rival.lateral - car.lateral);

        // Centred on its column, standing on its road row.
        Rect rect{0, 0, picture.width, picture.height};
        int32_t x = point.column - picture.width / 2;
        int32_t y = kHorizonRow + point.row - picture.height;
        if (ClipToBuffer(rect, x, y)) TintedKeyedBlit(picture, rect, x, y, rival.tint);
    }
}
