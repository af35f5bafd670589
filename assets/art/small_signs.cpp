#include "assets/art/small_signs.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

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

char At(const PixelGrid& grid, int32_t x, int32_t y) {
    if (x < 0 || x >= grid.width || y < 0 || y >= grid.height) return '.';
    return grid.cells[static_cast<size_t>(y) * grid.width + x];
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
    case 'm': return FromBytes(76, 160, 242);   // in the middle
    case 'B': return FromBytes(120, 200, 255);  // and low
    case 'Y': return FromBytes(255, 236, 120);  // the sun's rays
    case 'U': return FromBytes(255, 190, 30);   // the sun
    case 'O': return FromBytes(240, 130, 20);   // the bottle
    default: return palette::White();
    }
}

void Paint(cairo_t* cr, const PixelGrid& grid) {
    cairo_save(cr);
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
    cairo_restore(cr);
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

// The picture inside one small sign's field, set by hand for the width of
// the sign it belongs to: a line of colour letters per row of the field,
// '.' where the field shows through.
struct FieldArt {
    int32_t signWidth;
    const char* rows;
};

// The rows of the art, as the lines of its text after the first newline.
std::vector<std::string> ArtRows(const char* text) {
    std::vector<std::string> rows;
    std::string line;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c != '\n') {
            line += *c;
        } else if (c != text) {
            rows.push_back(line);
            line.clear();
        }
    }
    return rows;
}

[[noreturn]] void Fail(const char* what, int32_t width) {
    std::fprintf(stderr, "small signs: %s for the %d-pixel-wide sign\n", what, static_cast<int>(width));
    std::exit(1);
}

// Sets the art drawn for this sign's width into its field. The art is the
// field's size exactly; anything else is a drawing mistake and stops the
// build.
void PutFieldArt(PixelGrid& grid, const FieldRect& field, const FieldArt* arts, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const FieldArt& art = arts[i];
        if (art.signWidth != grid.width) continue;
        const std::vector<std::string> rows = ArtRows(art.rows);
        if (static_cast<int32_t>(rows.size()) != field.height) Fail("the art has not the field's height", grid.width);
        for (int32_t y = 0; y < field.height; ++y) {
            const std::string& row = rows[static_cast<size_t>(y)];
            if (static_cast<int32_t>(row.size()) != field.width)
                Fail("an art row has not the field's width", grid.width);
            for (int32_t x = 0; x < field.width; ++x) {
                const char letter = row[static_cast<size_t>(x)];
                if (letter != '.') Put(grid, field.x + x, field.y + y, letter);
            }
        }
        return;
    }
    Fail("there is no art", grid.width);
}

// White chevrons pointing right, with red above and below them where the
// field has the rows, strokes two or three pixels wide so that they never
// meet corner to corner.
const FieldArt kChevronArts[] = {
    {32, R"(
............................
............................
...www.....www.....www......
....www.....www.....www.....
.....www.....www.....www....
......www.....www.....www...
......www.....www.....www...
.....www.....www.....www....
....www.....www.....www.....
...www.....www.....www......
............................
............................
)"},
    {25, R"(
.....................
..www...www...www....
...www...www...www...
....www...www...www..
....www...www...www..
...www...www...www...
..www...www...www....
.....................
)"},
    {22, R"(
..................
.www...www...www..
..www...www...www.
.www...www...www..
..................
)"},
    {18, R"(
..............
.ww..ww..ww...
..ww..ww..ww..
.ww..ww..ww...
..............
)"},
    {15, R"(
.............
.ww..ww..ww..
..ww..ww..ww.
.ww..ww..ww..
.............
)"},
    {12, R"(
.ww..ww...
..ww..ww..
.ww..ww...
)"},
    {9, R"(
ww..ww.
.ww..ww
ww..ww.
)"},
};

// The wind sock on its mast, its red and white bands narrowing toward the
// tail, and under it, where the field has the rows, unbroken gust lines:
// waves of short runs a row apart, or straight where only a row is left.
// Under 24 pixels the sock alone fills the field, one bold cone in
// stripes narrowing in steps, with no gust line to blur into it.
const FieldArt kWindArts[] = {
    {30, R"(
..orrrrwwww...............
..orrrrwwwwrrrrwwww.......
..orrrrwwwwrrrrwwww.......
..orrrrwwww...............
..o.......................
..o...oooo....oooo........
..o.......oooo....oooo....
..o.......................
..o......oooo....oooo.....
..o..........oooo....oooo.
..........................
)"},
    {24, R"(
.orrrwww............
.orrrwwwrrrwww......
.orrrwwwrrrwww......
.orrrwww............
.o..................
.o..ooo...ooo...ooo.
.o.....ooo...ooo....
....................
)"},
    {19, R"(
o..............
orrrwwwwrrr....
orrrwwwwrrrwww.
orrrwwwwrrr....
o..............
)"},
    {16, R"(
o.............
orrrwww.......
orrrwwwrrrw...
orrrwwwrrrwwrr
orrrwwwrrrw...
orrrwww.......
o.............
)"},
    {14, R"(
orrrwww.....
orrrwwwrrr..
orrrwwwrrrww
orrrwwwrrr..
orrrwww.....
)"},
    {12, R"(
orrwww....
orrwwwrrww
orrwww....
)"},
};

// The advert, set by hand. At 35 pixels: the sun with its rays upper left,
// the bottle on the right and the brand below them in the small capitals.
// Below that there is no room for capitals, and two shapes over a bar
// would read as a face: the sun alone, as large as the field allows.
const FieldArt kBillboardArts[] = {
    {35, R"(
.....Y.................ooo.....
.Y...Y...Y.............oOo.....
..Y.....Y..............oOo.....
....UUU...............ooOoo....
...UUUUU..............oOOOo....
YY.UUUUU.YY...........oOOOo....
...UUUUU..............oOOOo....
....UUU...............oOOOo....
..Y.....Y.............oOOOo....
.Y...Y...Y............ooooo....
.....Y.........................
...............................
...............................
...............................
...............................
...............................
...............................
...............................
...............................
...............................
)"},
    {28, R"(
..........Y.Y...........
.....Y....Y.Y....Y......
......Y.........Y.......
.........UUUUU..........
........UUUUUUU.........
..YY...UUUUUUUUU...YY...
.......UUUUUUUUU........
..YY...UUUUUUUUU...YY...
........UUUUUUU.........
.........UUUUU..........
......Y.........Y.......
.....Y....Y.Y....Y......
..........Y.Y...........
........................
........................
)"},
    {21, R"(
.....Y.....Y.....
.......UUU.......
......UUUUU......
..YY.UUUUUUU.YY..
......UUUUU......
.......UUU.......
.....Y.....Y.....
.................
.................
)"},
    {14, R"(
............
.....UU.....
....UUUU....
...UUUUUU...
...UUUUUU...
....UUUU....
.....UU.....
............
)"},
};

// The brand in small capitals three pixels wide (the N four) and five
// high, a column apart, for the smallest board that holds lettering.
constexpr const char* kSmallWordmark = R"(
www.w.w.w..w.www.www.www.www
w...w.w.ww.w.w....w....w...w
www.w.w.w.ww.ww...w...w...w.
..w.w.w.w..w.w....w..w...w..
www.www.w..w.w...www.www.www
)";

// The brand in white capitals four pixels wide and six high, a column
// apart, set by hand; like the small capitals, they get a dark edge a pixel
// wide all round.
constexpr const char* kWordmark = R"(
.www.w..w.w..w.wwww.w.wwww.wwww
w....w..w.ww.w.w....w....w....w
.ww..w..w.w.ww.www..w...w....w.
...w.w..w.w..w.w....w..w....w..
...w.w..w.w..w.w....w.w....w...
www...ww..w..w.w....w.wwww.wwww
)";

// The capitals of `art` in white, edged in the outline colour: every empty
// pixel beside, above or below a letter's.
PixelGrid EdgedWordmark(const char* art) {
    const std::vector<std::string> rows = ArtRows(art);
    PixelGrid grid = EmptyGrid(static_cast<int32_t>(rows[0].size()) + 2, static_cast<int32_t>(rows.size()) + 2);
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t column = 0; column < rows[row].size(); ++column) {
            if (rows[row][column] == 'w')
                Put(grid, static_cast<int32_t>(column) + 1, static_cast<int32_t>(row) + 1, 'w');
        }
    }
    PixelGrid edged = grid;
    for (int32_t py = 0; py < grid.height; ++py) {
        for (int32_t px = 0; px < grid.width; ++px) {
            if (At(grid, px, py) != '.') continue;
            if (At(grid, px - 1, py) == 'w' || At(grid, px + 1, py) == 'w' || At(grid, px, py - 1) == 'w' ||
                At(grid, px, py + 1) == 'w')
                Put(edged, px, py, 'o');
        }
    }
    return edged;
}

// Sets `from` into `into` with its top-left pixel at (x, y), leaving what
// `from` has transparent.
void PutGrid(PixelGrid& into, const PixelGrid& from, int32_t x, int32_t y) {
    for (int32_t py = 0; py < from.height; ++py) {
        for (int32_t px = 0; px < from.width; ++px) {
            if (At(from, px, py) != '.') Put(into, x + px, y + py, At(from, px, py));
        }
    }
}

}  // namespace

void DrawSmallChevronSign(cairo_t* cr, int32_t width, int32_t height) {
    PixelGrid grid = EmptyGrid(width, height);
    const FieldRect field = PostedBoard(grid, height - PostRows(height), 'r');
    PutFieldArt(grid, field, kChevronArts, std::size(kChevronArts));
    Paint(cr, grid);
}

void DrawSmallWindBoard(cairo_t* cr, int32_t width, int32_t height) {
    PixelGrid grid = EmptyGrid(width, height);
    const FieldRect field = PostedBoard(grid, height - PostRows(height), 'y');
    PutFieldArt(grid, field, kWindArts, std::size(kWindArts));
    Paint(cr, grid);
}

void DrawSmallBillboard(cairo_t* cr, int32_t width, int32_t height) {
    PixelGrid grid = EmptyGrid(width, height);
    const int32_t boardRows = static_cast<int32_t>(std::lround(height * 0.64));
    // The sky in three bands from dark to light under the art.
    const FieldRect field = PostedBoard(grid, boardRows, 'b');
    const int32_t third = field.height / 3;
    PutRect(grid, field.x, field.y + third, field.width, field.height - third, 'm');
    PutRect(grid, field.x, field.y + 2 * third, field.width, field.height - 2 * third, 'B');
    PutFieldArt(grid, field, kBillboardArts, std::size(kBillboardArts));
    // The brand along the field's foot, where the small capitals fit.
    const PixelGrid brand = EdgedWordmark(kSmallWordmark);
    if (brand.width <= field.width) {
        PutGrid(grid, brand, field.x + (field.width - brand.width + 1) / 2, field.y + field.height - brand.height - 1);
    }
    Paint(cr, grid);
}

int32_t PixelWordmarkWidth() { return EdgedWordmark(kWordmark).width; }

int32_t PixelWordmarkHeight() { return EdgedWordmark(kWordmark).height; }

void DrawPixelWordmark(cairo_t* cr, int32_t x, int32_t y) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    Paint(cr, EdgedWordmark(kWordmark));
    cairo_restore(cr);
}
