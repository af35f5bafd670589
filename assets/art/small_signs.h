#pragma once
// The smallest sizes of the roadside signs, set pixel by pixel rather than
// drawn as scaled shapes: at these sizes a vector drawing blurs into blends
// of its colours, while placed pixels keep each sign's own picture. They
// share the large signs' look: a dark outline, a white rim where there is
// room for one, the sign's field and two steel posts.
#include <cairo.h>

#include <cstdint>

// Below these widths a sign is set pixel by pixel. The wind board's sock
// needs more pixels than the chevrons and the advert to stay sharp.
constexpr int32_t kSmallSignWidth = 24;
constexpr int32_t kSmallWindBoardWidth = 32;

void DrawSmallChevronSign(cairo_t* cr, int32_t width, int32_t height);
void DrawSmallWindBoard(cairo_t* cr, int32_t width, int32_t height);
void DrawSmallBillboard(cairo_t* cr, int32_t width, int32_t height);
