// Placeholder pictures at their exact sizes until the drawn art lands:
// keyed pictures are a framed block standing on the bottom row.
#include <cstdio>
#include <string>

#include "assets/art/picture_table.h"
#include "assets/pic/pic_writer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    for (const PictureSpec& spec : kPictureTable) {
        PicPicture picture;
        picture.width = static_cast<uint16_t>(spec.width);
        picture.height = static_cast<uint16_t>(spec.height);
        picture.rgb.resize(static_cast<size_t>(spec.width) * spec.height * 3);
        for (int32_t y = 0; y < spec.height; ++y) {
            for (int32_t x = 0; x < spec.width; ++x) {
                uint8_t* p = &picture.rgb[(static_cast<size_t>(y) * spec.width + x) * 3];
                const bool key = spec.keyed && y == 0 && spec.height > 1;
                p[0] = key ? 0 : static_cast<uint8_t>(120 + spec.id % 100);
                p[1] = key ? 0 : static_cast<uint8_t>(100 + (x * 7) % 100);
                p[2] = key ? 255 : static_cast<uint8_t>(80 + (y * 5) % 100);
            }
        }
        const std::vector<uint8_t> bytes = EncodePic(picture, PicCompression::MixedRunLength);
        const std::string path = std::string(argv[1]) + "/pic-" + std::to_string(spec.id) + ".pic";
        FILE* file = std::fopen(path.c_str(), "wb");
        if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
            return 1;
        }
        std::fclose(file);
    }
    return 0;
}
