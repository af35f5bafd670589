// The contact sheet: every picture of the game as the game decodes it from
// the embedded resources, doubled, on a checkerboard that shows through the
// key-coloured pixels, each labelled with its id set in the game's own
// digit strip (picture 142).
#include "tools/pic/contact_sheet.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/art/hud_layout.h"
#include "assets/art/picture_table.h"
#include "gfx/image.h"
#include "gfx/pic_decoder.h"
#include "port/resources.h"
#include "tools/png/png_io.h"

namespace {

constexpr int32_t kZoom = 2;
constexpr int32_t kMargin = 12;
constexpr int32_t kSheetWidth = 640 * kZoom + 2 * kMargin;
constexpr int32_t kLabelHeight = 14;
constexpr int32_t kCheck = 8;
constexpr int32_t kDigitStripId = 142;

struct Placed {
    Image image;
    int32_t id = 0;
    int32_t x = 0;
    int32_t y = 0;
};

class Sheet {
public:
    Sheet(int32_t width, int32_t height)
        : width_(width), height_(height), rgb_(static_cast<size_t>(width) * height * 3) {
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t x = 0; x < width; ++x) Put(x, y, 0x2986);
        }
    }

    void Put(int32_t x, int32_t y, uint16_t pixel) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        const std::vector<uint8_t> rgb = WidenRgb565(&pixel, 1);
        std::copy(rgb.begin(), rgb.end(), rgb_.begin() + (static_cast<ptrdiff_t>(y) * width_ + x) * 3);
    }

    // The picture doubled at (x, y); key pixels show the checkerboard.
    void Picture(const Image& image, int32_t x, int32_t y) {
        for (int32_t py = 0; py < image.height * kZoom; ++py) {
            for (int32_t px = 0; px < image.width * kZoom; ++px) {
                const uint16_t pixel = image.pixels[static_cast<size_t>(py / kZoom) * image.width + px / kZoom];
                const bool light = ((px / kCheck) + (py / kCheck)) % 2 == 0;
                Put(x + px, y + py, pixel == KeyColour ? (light ? 0xFFFF : 0xCE79) : pixel);
            }
        }
    }

    // The id in the digit strip's digits, at their own size; returns the width.
    int32_t Label(const Image& digits, int32_t id, int32_t x, int32_t y) {
        const std::string text = std::to_string(id);
        for (char c : text) {
            const int32_t d = c - '0';
            for (int32_t py = 0; py < kLabelHeight && py < digits.height; ++py) {
                for (int32_t px = kDigitEdges[d]; px < kDigitEdges[d + 1] && px < digits.width; ++px) {
                    Put(x + px - kDigitEdges[d], y + py, digits.pixels[static_cast<size_t>(py) * digits.width + px]);
                }
            }
            x += kDigitEdges[d + 1] - kDigitEdges[d];
        }
        return x;
    }

    const std::vector<uint8_t>& Rgb() const { return rgb_; }

private:
    int32_t width_;
    int32_t height_;
    std::vector<uint8_t> rgb_;
};

// Where a picture stands on the sheet: in the order of the picture table,
// any picture the table does not know after them by id.
int32_t SheetOrder(int32_t id) {
    for (int32_t i = 0; i < kPictureCount; ++i) {
        if (kPictureTable[i].id == id) return i;
    }
    return kPictureCount + id;
}

}  // namespace

bool WriteContactSheet(const std::string& path, std::string& error) {
    const ResourceTable resources = EmbeddedResources();
    UseResourceTable(resources);
    Image digits;
    if (!LoadPicture(digits, kDigitStripId)) {
        error = "the digit strip (picture 142) is not embedded";
        return false;
    }
    std::vector<int32_t> ids;
    for (uint32_t i = 0; i < resources.count; ++i) {
        if (std::string(resources.entries[i].type) == "PIC") ids.push_back(resources.entries[i].id);
    }
    std::sort(ids.begin(), ids.end(), [](int32_t a, int32_t b) { return SheetOrder(a) < SheetOrder(b); });
    // Lay the pictures out in rows.
    std::vector<Placed> placed;
    int32_t x = kMargin;
    int32_t y = kMargin;
    int32_t rowHeight = 0;
    bool ok = true;
    for (int32_t id : ids) {
        Placed item;
        item.id = id;
        if (!LoadPicture(item.image, id)) {
            error = "picture " + std::to_string(id) + " cannot be decoded";
            ok = false;
            break;
        }
        const int32_t w = std::max(item.image.width * kZoom, 40);
        const int32_t h = item.image.height * kZoom + kLabelHeight + 2;
        if (x + w > kSheetWidth - kMargin && x > kMargin) {
            x = kMargin;
            y += rowHeight + kMargin;
            rowHeight = 0;
        }
        item.x = x;
        item.y = y;
        x += w + kMargin;
        rowHeight = std::max(rowHeight, h);
        placed.push_back(item);
    }
    if (ok) {
        const int32_t height = y + rowHeight + kMargin;
        Sheet sheet(kSheetWidth, height);
        for (const Placed& item : placed) {
            sheet.Label(digits, item.id, item.x, item.y);
            sheet.Picture(item.image, item.x, item.y + kLabelHeight + 2);
        }
        ok = WritePng(path, static_cast<uint32_t>(kSheetWidth), static_cast<uint32_t>(height), sheet.Rgb(), error);
    }
    for (Placed& item : placed) ReleaseImage(item.image);
    ReleaseImage(digits);
    return ok;
}
