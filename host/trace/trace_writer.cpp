// The trace writer. The race record reads the game's records straight from
// globals; every integer is printed as its field holds it, signed fields
// signed, and the visibility lists are printed without their end marks.
#include "host/trace/trace_writer.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "cars/player_car.h"
#include "cars/rival_field.h"
#include "core/game_globals.h"
#include "host/common/crc32.h"
#include "track/track.h"

namespace {

// The CRC-32 of `count` 16-bit pixels held in the CPU's byte order, taken
// over them as little-endian bytes, so that every CPU gives the same CRC for
// the same pixels. On a little-endian CPU the memory holds those bytes
// already; elsewhere they are put in that order a block at a time, so that
// the recorder allocates nothing per frame either.
uint32_t LittleEndianPixelCrc(const uint8_t* pixels, size_t count) {
    // Two bytes per pixel: here the pixels go to the CRC as they lie, with no copy.
    if constexpr (std::endian::native == std::endian::little) {
        return NextCrc32(0, pixels, count * 2);
    } else {
        constexpr size_t kBlockPixels = 2048;
        uint8_t bytes[kBlockPixels * 2];
        uint32_t crc = 0;
        // The last block may be short: a display of 76800 pixels makes 37 full blocks of 2048 and
        // one of 1024. A count of zero skips the loop and leaves the CRC at 0.
        for (size_t start = 0; start < count; start += kBlockPixels) {
            const size_t n = count - start < kBlockPixels ? count - start : kBlockPixels;
            for (size_t i = 0; i < n; ++i) {
                uint16_t pixel;
                // Copied byte by byte because the pointer is to plain bytes, which need not be
                // aligned for a 16-bit read.
                std::memcpy(&pixel, pixels + 2 * (start + i), sizeof pixel);
                bytes[2 * i] = static_cast<uint8_t>(pixel & 0xFFu);
                bytes[2 * i + 1] = static_cast<uint8_t>(pixel >> 8);
            }
            // The running CRC goes back in as the start of the next block, so the block size has
            // no effect on the result.
            crc = NextCrc32(crc, bytes, n * 2);
        }
        return crc;
    }
}

// Begins with a comma, so it can only follow another member of the same object. The CRC is a
// string of eight digits with its leading zeros kept: 0x1a2b is written as "00001a2b".
void WriteCrc(std::ostream& out, const char* key, uint32_t crc) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", crc);
    out << ",\"" << key << "\":\"" << hex << '"';
}

// The size is read anew at each call and widened before the multiplication. The rows are taken as
// one run, with no gap between them.
uint32_t BackBufferCrc() {
    const size_t count = static_cast<size_t>(globals.bufferWidth) * static_cast<size_t>(globals.bufferHeight);
    return LittleEndianPixelCrc(reinterpret_cast<const uint8_t*>(globals.backBuffer), count);
}

// The display's rows are exactly 240 pixels wide, so it is one run of pixels.
constexpr size_t kDisplayPixels = 240 * 320;
uint32_t DisplayCrc(const uint8_t* display) { return LittleEndianPixelCrc(display, kDisplayPixels); }

// uint8_t and int8_t would print as characters.
int32_t Number(int8_t value) { return value; }
// Widening keeps the value and its sign: 65 prints as 65 rather than 'A', and -3 stays -3.
uint32_t Number(uint8_t value) { return value; }

// Writes no comma before its key, unlike the other helpers here, so the caller puts one wherever
// the list is not the first member.
template <typename T>
void WriteList(std::ostream& out, const char* key, const T* list, size_t capacity, T endMark) {
    out << '"' << key << "\":[";
    // The capacity is tested before the entry is read, so a full list without an end mark stops at
    // its last entry. A list that starts with the mark gives [].
    for (size_t i = 0; i < capacity && list[i] != endMark; ++i) {
        if (i > 0) out << ',';
        out << static_cast<uint32_t>(list[i]);
    }
    out << ']';
}

void WritePlayer(std::ostream& out, const PlayerCar& car) {
    out << ",\"player\":{\"position\":" << car.position << ",\"lateral\":" << car.lateral
        << ",\"speed\":" << Number(car.speed) << ",\"slide\":" << Number(car.slide)
        << ",\"bounce\":" << Number(car.bounce) << ",\"carsAhead\":" << Number(car.carsAhead) << '}';
}

void WriteTrack(std::ostream& out, const Track& track) {
    char scroll[32];
    // Nine significant digits tell any two 32-bit floats apart, and a fixed format does not depend
    // on the stream's precision setting.
    std::snprintf(scroll, sizeof scroll, "%.9g", static_cast<double>(track.panoramaScroll));
    out << ",\"track\":{\"curveIndex\":" << track.curveIndex << ",\"curveTotal\":" << track.curveTotal
        << ",\"panoramaScroll\":" << scroll << ",\"seconds\":" << Number(track.seconds)
        << ",\"minutes\":" << Number(track.minutes) << ",\"firstScenery\":" << track.firstScenery << ',';
    WriteList(out, "aheadList", track.aheadList, std::size(track.aheadList), kSceneryListEnd);
    out << ',';
    WriteList(out, "passingList", track.passingList, std::size(track.passingList), kSceneryListEnd);
    out << '}';
}

void WriteRivals(std::ostream& out, const RivalField& field) {
    out << ",\"rivals\":{";
    WriteList(out, "aheadList", field.aheadList, std::size(field.aheadList), kRivalListEnd);
    out << ',';
    WriteList(out, "alongsideList", field.alongsideList, std::size(field.alongsideList), kRivalListEnd);
    out << ",\"records\":[";
    // Every record is written, whether or not a list names it, so a rival's index in this array is
    // its index in the field.
    for (size_t i = 0; i < std::size(field.rivals); ++i) {
        const Rival& rival = field.rivals[i];
        if (i > 0) out << ',';
        // The values have no keys, so their order is part of the format: lateral, position, mode.
        out << '[' << rival.lateral << ',' << rival.position << ',' << Number(rival.mode) << ']';
    }
    out << "]}";
}

}  // namespace

// The text must not be null and ends at its first zero byte. Bytes from 0x80 up pass through
// unchanged, so the output is valid UTF-8 only if the text is.
void WriteJsonString(std::ostream& out, const char* text) {
    out << '"';
    for (const char* p = text; *p != '\0'; ++p) {
        // Unsigned, since with a signed char a byte such as 0xC3 would be negative and be taken
        // for a control character below 0x20.
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\') {
            out << '\\' << *p;
        } else if (c == '\n') {
            out << "\\n";
        } else if (c == '\r') {
            out << "\\r";
        } else if (c == '\t') {
            out << "\\t";
        } else if (c < 0x20) {
            char escaped[7];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<uint32_t>(c));
            out << escaped;
        } else {
            out << *p;
        }
    }
    out << '"';
}

// Only a reference is kept, so the stream must outlive the writer.
TraceWriter::TraceWriter(std::ostream& out) : out_(out) {}

// The name is escaped but members goes out as it is: it must already be JSON members, such as
// "x":5,"y":7, without braces or a leading comma. Null or empty adds nothing, and result is
// ignored unless hasResult is true.
void TraceWriter::WriteEvent(int32_t pass, const char* name, const char* members, bool hasResult, int32_t result) {
    out_ << "{\"pass\":" << pass << ",\"event\":";
    WriteJsonString(out_, name);
    if (members != nullptr && members[0] != '\0') out_ << ',' << members;
    if (hasResult) out_ << ",\"result\":" << result;
    out_ << "}\n";
}

void TraceWriter::WriteMessageBox(int32_t pass, const char* caption, const char* text) {
    out_ << "{\"pass\":" << pass << ",\"event\":\"MessageBoxW\",\"caption\":";
    WriteJsonString(out_, caption);
    out_ << ",\"text\":";
    WriteJsonString(out_, text);
    out_ << "}\n";
}

void TraceWriter::WriteTitlePass(int32_t pass, const uint8_t* display) {
    out_ << "{\"pass\":" << pass << ",\"mode\":\"title\"";
    WriteCrc(out_, "displayCrc32", DisplayCrc(display));
    out_ << "}\n";
}

// The player car, track and rival field must exist, as their pointers are followed unchecked. Each
// helper adds its own leading comma, so the calls can follow one another, but their order fixes
// the order of the members and so matters when traces are compared line by line.
void TraceWriter::WriteRacePass(int32_t pass, int32_t frame, const uint8_t* display) {
    out_ << "{\"pass\":" << pass << ",\"mode\":\"race\",\"frame\":" << frame;
    WritePlayer(out_, *globals.playerCar);
    WriteTrack(out_, *globals.trackObject);
    WriteRivals(out_, *globals.rivalField);
    out_ << ",\"clock\":{\"lastTick\":" << globals.lastTick << ",\"msAccumulator\":" << globals.msAccumulator << '}';
    WriteCrc(out_, "frameCrc32", BackBufferCrc());
    WriteCrc(out_, "displayCrc32", DisplayCrc(display));
    out_ << "}\n";
}

// The one record without a pass member, which tells it from the others.
void TraceWriter::WriteEnd(int32_t exitCode, int32_t passes, int32_t raceFrames) {
    out_ << "{\"exit\":" << exitCode << ",\"passes\":" << passes << ",\"raceFrames\":" << raceFrames << "}\n";
}
