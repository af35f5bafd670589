// Eight bytes a step ("slicing by eight"): eight tables of 256 entries, made
// at the first call (8 KB that the program does not carry), so that the
// trace of every frame stays cheap.
#include "host/common/crc32.h"

namespace {

constexpr uint32_t kPolynomial = 0xEDB88320u;
constexpr int32_t kTables = 8;

struct Crc32Tables {
    uint32_t entries[kTables][256];
};

Crc32Tables MakeTables() {
    Crc32Tables tables{};
    for (uint32_t byte = 0; byte < 256; ++byte) {
        uint32_t crc = byte;
        for (int32_t bit = 0; bit < 8; ++bit) crc = (crc & 1u) != 0 ? (crc >> 1) ^ kPolynomial : crc >> 1;
        tables.entries[0][byte] = crc;
    }
    for (int32_t table = 1; table < kTables; ++table) {
        for (uint32_t byte = 0; byte < 256; ++byte) {
            const uint32_t previous = tables.entries[table - 1][byte];
            tables.entries[table][byte] = (previous >> 8) ^ tables.entries[0][previous & 0xFFu];
        }
    }
    return tables;
}

const Crc32Tables& Tables() {
    static const Crc32Tables tables = MakeTables();
    return tables;
}

}  // namespace

uint32_t NextCrc32(uint32_t crc, const void* bytes, size_t size) {
    const uint32_t(&t)[kTables][256] = Tables().entries;
    const uint8_t* at = static_cast<const uint8_t*>(bytes);
    crc = ~crc;
    for (; size >= 8; size -= 8, at += 8) {
        const uint32_t low =
            crc ^ (uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24);
        crc = t[7][low & 0xFFu] ^ t[6][(low >> 8) & 0xFFu] ^ t[5][(low >> 16) & 0xFFu] ^ t[4][low >> 24] ^ t[3][at[4]] ^
              t[2][at[5]] ^ t[1][at[6]] ^ t[0][at[7]];
    }
    for (; size > 0; --size, ++at) crc = (crc >> 8) ^ t[0][(crc ^ *at) & 0xFFu];
    return ~crc;
}
