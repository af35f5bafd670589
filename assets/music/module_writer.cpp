// Writes a ProTracker "M.K." module: big-endian word lengths, the order list
// padded to 128 entries, then the patterns and the samples in slot order.
#include "assets/music/module_writer.h"

#include <algorithm>

namespace {

// Amiga periods for finetune 0, C-1 to B-3.
constexpr uint16_t kPeriods[kNoteCount] = {
    856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453, 428, 404, 381, 360, 339, 320,
    302, 285, 269, 254, 240, 226, 214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113,
};

constexpr size_t kTitleBytes = 20;
constexpr size_t kSampleNameBytes = 22;

// Pads with zeros and cuts at width, so the field always takes exactly width bytes. A text that
// fills the field gets no terminating zero.
void PutText(std::vector<uint8_t>& out, const std::string& text, size_t width) {
    for (size_t i = 0; i < width; ++i) out.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
}

// Only the low 16 bits are kept. The largest valid sample, 131070 bytes, gives 65535 words and
// just fits.
void PutWord(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value & 0xFF));
}

// Each header takes 30 bytes, used or not: 22 + 2 + 1 + 1 + 2 + 2. With the title, 31 headers and
// 130 bytes of order data, that puts the signature at byte 1080.
void PutSampleHeader(std::vector<uint8_t>& out, const ModuleSample* sample) {
    if (sample == nullptr) {
        PutText(out, "", kSampleNameBytes);
        PutWord(out, 0);
        out.push_back(0);
        out.push_back(0);
        PutWord(out, 0);
        PutWord(out, 1);  // a one-word loop length marks "no loop"
        return;
    }
    PutText(out, sample->name, kSampleNameBytes);
    PutWord(out, static_cast<uint32_t>(sample->data.size() / 2));
    // The finetune is stored as a four-bit two's complement number: -1 becomes 0x0F, -8 becomes
    // 0x08 and 7 stays 0x07.
    out.push_back(static_cast<uint8_t>(static_cast<uint8_t>(sample->finetune) & 0x0F));
    out.push_back(sample->volume);
    if (sample->loopLength == 0) {
        PutWord(out, 0);
        PutWord(out, 1);
    } else {
        PutWord(out, sample->loopStart / 2);
        PutWord(out, sample->loopLength / 2);
    }
}

void PutCell(std::vector<uint8_t>& out, const ModuleCell& cell) {
    // The sample number is split around the 12-bit period. Sample 0x12, period 428 (0x1AC), effect
    // 0xC and parameter 0x20 give the bytes 11 AC 2C 20.
    out.push_back(static_cast<uint8_t>((cell.sample & 0xF0) | ((cell.period >> 8) & 0x0F)));
    out.push_back(static_cast<uint8_t>(cell.period & 0xFF));
    out.push_back(static_cast<uint8_t>(((cell.sample & 0x0F) << 4) | (cell.effect & 0x0F)));
    out.push_back(cell.param);
}

bool SampleIsValid(const ModuleSample& sample, std::string& error) {
    const size_t size = sample.data.size();
    // Lengths are stored in words, so an odd byte count would lose its last byte in the header and
    // shift the samples after it.
    if (size % 2 != 0 || size > kMaxSampleBytes) {
        error = "sample \"" + sample.name + "\" has a length the format cannot hold";
    } else if (sample.name.size() > kSampleNameBytes) {
        error = "sample \"" + sample.name + "\" has too long a name";
    } else if (sample.volume > 64 || sample.finetune < -8 || sample.finetune > 7) {
        error = "sample \"" + sample.name + "\" has a volume or finetune out of range";
    } else if (sample.loopStart % 2 != 0 || sample.loopLength % 2 != 0 ||
               (sample.loopLength > 0 && (sample.loopLength < 4 || sample.loopStart + sample.loopLength > size))) {
        // A loop needs at least 4 bytes, since one of 2 bytes would be written as length word 1,
        // the same as no loop.
        error = "sample \"" + sample.name + "\" has a loop outside its data";
    } else {
        return true;
    }
    return false;
}

}  // namespace

// A note outside 0 to 35 gives 0, which a cell takes as no note. Note 12 gives 428, half the
// period of note 0.
uint16_t NotePeriod(int32_t note) { return note >= 0 && note < kNoteCount ? kPeriods[note] : 0; }

// Stops at the first failure and leaves error untouched on success.
bool ModuleIsValid(const Module& module, std::string& error) {
    if (module.title.size() > kTitleBytes) {
        error = "the title is too long";
        return false;
    }
    if (module.samples.size() > static_cast<size_t>(kSampleSlots)) {
        error = "more than 31 samples";
        return false;
    }
    for (const ModuleSample& sample : module.samples) {
        if (!SampleIsValid(sample, error)) return false;
    }
    if (module.patterns.empty() || module.patterns.size() > static_cast<size_t>(kMaxPatterns)) {
        error = "the pattern count is out of range";
        return false;
    }
    // Empty orders must be turned away here, before the highest entry is read through
    // max_element's iterator.
    if (module.orders.empty() || module.orders.size() > static_cast<size_t>(kMaxOrders)) {
        error = "the order list length is out of range";
        return false;
    }
    // A reader counts the stored patterns from the highest order entry, so
    // the last pattern must be played somewhere.
    const uint8_t highest = *std::max_element(module.orders.begin(), module.orders.end());
    // This also keeps every order within the stored patterns: 17 patterns need a highest order of
    // 16.
    if (static_cast<size_t>(highest) + 1 != module.patterns.size()) {
        error = "the order list does not end at the last pattern";
        return false;
    }
    for (const ModulePattern& pattern : module.patterns) {
        for (const auto& row : pattern.cells) {
            for (const ModuleCell& cell : row) {
                // PutCell masks these fields, so larger values would be silently cut into other
                // notes or effects.
                if (cell.sample > module.samples.size() || cell.period > 0x0FFF || cell.effect > 0x0F) {
                    error = "a pattern cell is out of range";
                    return false;
                }
            }
        }
    }
    return true;
}

// Checks nothing itself. The result is 1084 bytes, plus 1024 for each pattern, plus the sample
// data.
std::vector<uint8_t> WriteModule(const Module& module) {
    std::vector<uint8_t> out;
    PutText(out, module.title, kTitleBytes);
    for (int32_t slot = 0; slot < kSampleSlots; ++slot) {
        const size_t index = static_cast<size_t>(slot);
        PutSampleHeader(out, index < module.samples.size() ? &module.samples[index] : nullptr);
    }
    out.push_back(static_cast<uint8_t>(module.orders.size()));
    out.push_back(127);  // the customary restart byte; the song is played once
    for (int32_t i = 0; i < kMaxOrders; ++i) {
        const size_t index = static_cast<size_t>(i);
        out.push_back(index < module.orders.size() ? module.orders[index] : 0);
    }
    out.push_back('M');
    out.push_back('.');
    out.push_back('K');
    out.push_back('.');
    for (const ModulePattern& pattern : module.patterns) {
        for (const auto& row : pattern.cells) {
            for (const ModuleCell& cell : row) PutCell(out, cell);
        }
    }
    // The data has no separators; a reader finds each sample by adding up the header lengths, so
    // the order must match the headers.
    for (const ModuleSample& sample : module.samples) {
        for (int8_t value : sample.data) out.push_back(static_cast<uint8_t>(value));
    }
    return out;
}
