// Sixteen bytes a step ("slicing by sixteen"): sixteen tables of 256
// entries, made at the first call (16 KB that the program does not carry).
// The bytes are read one by one, so the byte order of the processor does
// not matter.
#include "host/common/crc32_plain.h"

namespace {

constexpr uint32_t kPolynomial = 0xEDB88320u;
constexpr int32_t kTables = 16;

struct Crc32Tables {
    uint32_t entries[kTables][256];
};

// Table 0 is the CRC of one byte; table k that of the byte followed by k
// zero bytes.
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

uint32_t NextCrc32Plain(uint32_t crc, const void* bytes, size_t size) {
    const uint32_t(&t)[kTables][256] = Tables().entries;
    const uint8_t* at = static_cast<const uint8_t*>(bytes);
    crc = ~crc;
    for (; size >= 16; size -= 16, at += 16) {
        const uint32_t low =
            crc ^ (uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24);
        crc = t[15][low & 0xFFu] ^ t[14][(low >> 8) & 0xFFu] ^ t[13][(low >> 16) & 0xFFu] ^ t[12][low >> 24] ^
              t[11][at[4]] ^ t[10][at[5]] ^ t[9][at[6]] ^ t[8][at[7]] ^ t[7][at[8]] ^ t[6][at[9]] ^ t[5][at[10]] ^
              t[4][at[11]] ^ t[3][at[12]] ^ t[2][at[13]] ^ t[1][at[14]] ^ t[0][at[15]];
    }
    for (; size > 0; --size, ++at) crc = (crc >> 8) ^ t[0][(crc ^ *at) & 0xFFu];
    return ~crc;
}
