// Draws every picture of the game and writes it as OUTDIR/pic-<id>.pic.
// With --preview DIR each picture is also written as DIR/pic-<id>.png, the
// colour key shown as it is stored (pure blue), for looking at the art.
#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "assets/art/picture_table.h"
#include "assets/art/pictures.h"
#include "assets/pic/pic_writer.h"

namespace {

// Returns false if the file cannot be opened, written in full or closed. The folder must already
// exist, as fopen does not create it.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing comes first in the test so that it happens even after a short write; buffered data
    // may only fail to reach the disk at this point.
    return std::fclose(file) == 0 && written;
}

bool WritePreview(const std::string& path, const PicPicture& picture) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.width, picture.height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Source rows are packed three bytes to a pixel with no padding, while cairo's rows
            // are stride bytes apart, so the two offsets are worked out separately. In a picture
            // 640 wide, pixel (2, 1) starts at byte 1926.
            const uint8_t* p = &picture.rgb[(static_cast<size_t>(y) * picture.width + x) * 3];
            uint32_t* out = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride) + x;
            *out = static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
        }
    }
    // Cairo must be told that the pixels were changed directly before it reads them again.
    cairo_surface_mark_dirty(surface);
    const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    // A wrong command line exits with 2, a failed write with 1.
    if (argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--preview") == 0)) {
        std::fprintf(stderr, "usage: %s OUTDIR [--preview DIR]\n", argv[0]);
        return 2;
    }
    // The first failure ends the run, leaving the files already written in place.
    for (const PictureEntry& entry : kPictureTable) {
        const PicPicture picture = RenderPicture(entry);
        const std::string name = "pic-" + std::to_string(entry.id);
        const std::string path = std::string(argv[1]) + "/" + name + ".pic";
        if (!WriteFile(path, EncodePic(picture, PicCompression::MixedRunLength))) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
            return 1;
        }
        if (argc == 4 && !WritePreview(std::string(argv[3]) + "/" + name + ".png", picture)) {
            std::fprintf(stderr, "%s: cannot write the preview of %s\n", argv[0], name.c_str());
            return 1;
        }
    }
    return 0;
}
