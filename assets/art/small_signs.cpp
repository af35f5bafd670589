#include "assets/art/small_signs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "assets/art/canvas.h"

namespace {

// A picture as a grid of colour letters, '.' for transparent.
struct PixelGrid {
    int32_t width;
    int32_t height;
    std::string cells;
};

PixelGrid EmptyGrid(int32_t width, int32_t height) {
    return {width, height, std::string(static_cast<size_t>(width * height), '.')};
}

void Put(PixelGrid& grid, int32_t x, int32_t y, char colour) {
    if (x >= 0 && x < grid.width && y >= 0 && y < grid.height)
        grid.cells[static_cast<size_t>(y) * grid.width + x] = colour;
}

void PutRect(PixelGrid& grid, int32_t x, int32_t y, int32_t width, int32_t height, char colour) {
    for (int32_t row = y; row < y + height; ++row) {
        for (int32_t column = x; column < x + width; ++column) Put(grid, column, row, colour);
    }
}

Rgb ColourOf(char letter) {
    switch (letter) {
    case 'o': return palette::Outline();
    case 'w': return palette::White();
    case 'r': return palette::SignRed();
    case 'y': return palette::SignYellow();
    case 's': return palette::Steel();
    case 'S': return palette::SteelDark();
    case 'b': return FromBytes(30, 120, 230);   // the advert's sky, high
    case 'B': return FromBytes(120, 200, 255);  // and low
    case 'Y': return FromBytes(255, 236, 120);  // the sun's rays
    case 'U': return FromBytes(255, 190, 30);   // the sun
    case 'O': return FromBytes(240, 130, 20);   // the bottle
    default: return palette::White();
    }
}

void Paint(cairo_t* cr, const PixelGrid& grid) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (int32_t y = 0; y < grid.height; ++y) {
        for (int32_t x = 0; x < grid.width; ++x) {
            const char letter = grid.cells[static_cast<size_t>(y) * grid.width + x];
            if (letter == '.') continue;
            cairo_rectangle(cr, x, y, 1, 1);
            SetColour(cr, ColourOf(letter));
            cairo_fill(cr);
        }
    }
}

struct FieldRect {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};

// A board over the top `boardRows` rows with two posts below it to the
// ground: the dark outline with its top corners cut (and the bottom ones too
// once the board is wide enough to show them round), a white rim inside it
// from 18 pixels wide, and the field, filled with `field`, inside that.
FieldRect PostedBoard(PixelGrid& grid, int32_t boardRows, char field) {
    const int32_t w = grid.width;
    const int32_t postWidth = w >= 18 ? 2 : 1;
    const int32_t postX = static_cast<int32_t>(std::lround(w * 0.22));
    for (int32_t x : {postX, w - postX - postWidth}) {
        // A one-pixel post in the shade colour, as the large posts read; a
        // two-pixel one lit on its left.
        PutRect(grid, x, boardRows, postWidth, grid.height - boardRows, 'S');
        if (postWidth == 2) PutRect(grid, x, boardRows, 1, grid.height - boardRows, 's');
    }
    PutRect(grid, 0, 0, w, boardRows, 'o');
    const int32_t rim = w >= 18 ? 1 : 0;
    PutRect(grid, 1, 1, w - 2, boardRows - 2, 'w');
    const FieldRect inside = {1 + rim, 1 + rim, w - 2 - 2 * rim, boardRows - 2 - 2 * rim};
    PutRect(grid, inside.x, inside.y, inside.width, inside.height, field);
    Put(grid, 0, 0, '.');
    Put(grid, w - 1, 0, '.');
    if (w >= 12) {
        Put(grid, 0, boardRows - 1, '.');
        Put(grid, w - 1, boardRows - 1, '.');
    }
    return inside;
}

// Post rows under the board: none on the smallest sign, which is all board.
int32_t PostRows(int32_t height) {
    if (height <= 5) return 0;
    return height >= 13 ? 4 : 2;
}

}  // namespace

// White chevrons pointing right on the red field, each a one-pixel ">" the
// field's height tall, with red between them and the rim.
void DrawSmallChevronSign(cairo_t* cr, int32_t width, int32_t height) {
    PixelGrid grid = EmptyGrid(width, height);
    const FieldRect field = PostedBoard(grid, height - PostRows(height), 'r');
    const int32_t half = field.height / 2;
    const int32_t chevronWidth = half + 1;
    const int32_t count = 3 * chevronWidth + 4 <= field.width ? 3 : 2;
    const int32_t gap = std::max(1, (field.width - count * chevronWidth) / (count + 1));
    const int32_t start = field.x + (field.width - count * chevronWidth - (count - 1) * gap) / 2;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t left = start + i * (chevronWidth + gap);
        for (int32_t row = 0; row < field.height; ++row)
            Put(grid, left + half - std::abs(row - half), field.y + row, 'w');
    }
    Paint(cr, grid);
}

// The wind sock on its mast over the yellow field: red and white bands
// streaming from the mast and narrowing toward the tail, and dashed gust
// lines under it where the field is tall enough.
void DrawSmallWindBoard(cairo_t* cr, int32_t width, int32_t height) {
    PixelGrid grid = EmptyGrid(width, height);
    const FieldRect field = PostedBoard(grid, height - PostRows(height), 'y');
    const int32_t mastX = field.x + std::max(1, field.width / 8);
    PutRect(grid, mastX, field.y, 1, field.height, 'o');
    const int32_t sockRows = std::max(1, (field.height + 1) / 3);
    const int32_t sockTop = field.y + field.height / 6;
    const int32_t bandWidth = std::max(1, (field.x + field.width - 1 - mastX) / 4);
    for (int32_t band = 0; band < 4; ++band) {
        const int32_t rows = std::max(1, sockRows - band * sockRows / 4);
        const int32_t top = sockTop + (sockRows - rows) / 2;
        PutRect(grid, mastX + 1 + band * bandWidth, top, bandWidth, rows, band % 2 == 0 ? 'r' : 'w');
    }
    for (int32_t row = sockTop + sockRows + 1; row < field.y + field.height - 1; row += 2) {
        for (int32_t x = mastX + 2; x < field.x + field.width - 1; ++x) {
            if ((x - mastX + row) % 4 != 0) Put(grid, x, row, 'o');
        }
    }
    Paint(cr, grid);
}

// The advert: sky from dark to light, the sun upper left, the orange bottle
// on the right and the brand as a white line along the bottom.
void DrawSmallBillboard(cairo_t* cr, int32_t width, int32_t height) {
    PixelGrid grid = EmptyGrid(width, height);
    const int32_t boardRows = static_cast<int32_t>(std::lround(height * 0.64));
    const FieldRect field = PostedBoard(grid, boardRows, 'b');
    PutRect(grid, field.x, field.y + field.height / 2, field.width, field.height - field.height / 2, 'B');
    const int32_t sun = field.width >= 15 ? 3 : 2;
    const int32_t sunX = field.x + 1 + (sun == 3 ? 1 : 0);
    const int32_t sunY = field.y + 1;
    if (sun == 3) {
        PutRect(grid, sunX - 1, sunY + 1, 5, 1, 'Y');
        PutRect(grid, sunX + 1, sunY - 1, 1, 5, 'Y');
    }
    PutRect(grid, sunX, sunY, sun, sun, 'U');
    const int32_t bottleWidth = field.width >= 15 ? 2 : 1;
    const int32_t bottleX = field.x + field.width - 2 - bottleWidth;
    const int32_t bottleHeight = field.height / 2 + 1;
    Put(grid, bottleX + bottleWidth / 2, field.y, 'O');
    PutRect(grid, bottleX, field.y + 1, bottleWidth, bottleHeight - 1, 'O');
    const int32_t brandRow = field.y + field.height - 2;
    for (int32_t x = field.x + 1; x < field.x + field.width - 1; ++x) {
        if ((x - field.x) % 4 != 0) Put(grid, x, brandRow, 'w');
    }
    Paint(cr, grid);
}
