#pragma once
// Pictures for the decoder tests: "PIC" files built in memory, and a small
// resource table that holds them.
#include <array>
#include <cstdint>
#include <vector>

#include "assets/pic/pic_writer.h"
#include "port/resources.h"

// A picture whose rows hold every kind of run the writer makes: stretches of
// differing pixels, short repeats and (when wide enough) a repeat of more
// than 128 pixels. With `withAlpha`, an alpha plane of the same mix.
PicPicture PatternPicture(uint16_t width, uint16_t height, bool withAlpha);

// The 104 header bytes and the channel packets {chained, size, type, mask}
// of a "PIC" file, for pictures written by hand.
std::vector<uint8_t> PicHeaderBytes(uint16_t width, uint16_t height,
                                    const std::vector<std::array<uint8_t, 4>>& packets);

// Resources of the type "PIC" held in memory; Use() makes them the table
// FindResourceW searches, for as long as this object lives.
class PicResources {
public:
    void Add(int32_t id, const std::vector<uint8_t>& bytes);
    void Use();

private:
    std::vector<std::vector<uint8_t>> files_;
    std::vector<ResourceEntry> entries_;
};
