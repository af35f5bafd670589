// "Kelvarin Overdrive", in A minor at 140 beats a minute (speed 6, four rows
// a beat, sixteen rows a bar, four bars a pattern).
//
// Channel 1 plays the drums, channel 2 the bass, channel 3 the lead and
// channel 4 the chords, as broken-chord plucks or as arpeggio chords on a
// square wave, and the crash cymbal of the section downbeats, so no drum hit
// cuts its ring. The format pans the channels hard left, right, right, left;
// the song sets its own panning at its start instead: drums and bass in the
// centre, the lead to the left and the chords further to the right, as far
// apart as gives the mix width while the two sides carry the same weight. Each pattern names its four bars' chords,
// a drum groove, a bass riff and a chord figure per bar, and the lead melody
// note by note. Riffs and figures are written against the chord, so the bass
// follows the chord roots and the plucks the chord tones.
//
// The game starts the song again whenever it ends, so the song is a loop: it
// ends on a turnaround that leads back into its first bar, and the lead's
// hook is heard from that first bar on.
//
// Notes are written "c3", "g#2" (ProTracker octaves 1 to 3) with a length in
// rows after a colon; "r" is a rest, "-" holds the note before. In the lead,
// "~e3" glides into its pitch from the note before.
#include "assets/music/song.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "assets/music/instruments.h"

namespace {

// Sample slots.
constexpr uint8_t kKickSample = 1;
constexpr uint8_t kSnareSample = 2;
constexpr uint8_t kHatSample = 3;
constexpr uint8_t kCrashSample = 4;
constexpr uint8_t kBassSample = 5;
constexpr uint8_t kLeadSample = 6;
constexpr uint8_t kPluckSample = 7;
constexpr uint8_t kChipSample = 8;
constexpr uint8_t kOpenHatSample = 9;

constexpr int32_t kDrumChannel = 0;
constexpr int32_t kBassChannel = 1;
constexpr int32_t kLeadChannel = 2;
constexpr int32_t kChordChannel = 3;
// Each channel's position, 0x00 left to 0xFF right, set by effect 8.
constexpr uint8_t kChannelPanning[kChannels] = {0x80, 0x80, 0x5C, 0xCC};

constexpr int32_t kBarRows = 16;
constexpr int32_t kBarsPerPattern = 4;

// Effects.
constexpr uint8_t kArpeggio = 0x0;
constexpr uint8_t kTonePortamento = 0x3;
constexpr uint8_t kVibrato = 0x4;
constexpr uint8_t kVibratoAndVolumeSlide = 0x6;
constexpr uint8_t kSetPanning = 0x8;
constexpr uint8_t kVolumeSlide = 0xA;
constexpr uint8_t kSetVolume = 0xC;
constexpr uint8_t kSetSpeed = 0xF;
constexpr uint8_t kLeadVibrato = 0x22;
constexpr uint8_t kSpeed = 6;
constexpr uint8_t kTempo = 140;
// Long lead notes get vibrato from this row of the note on, and over their
// last rows ease off by one volume step a tick.
constexpr int32_t kVibratoFrom = 3;
constexpr int32_t kVibratoMinLength = 6;
constexpr int32_t kEaseOffRows = 3;
constexpr uint8_t kEaseOff = 0x01;
// A glide moves the period by this much a tick: at the lead's pitches, a
// fifth within a row.
constexpr uint8_t kGlideSpeed = 0x10;

struct Chord {
    const char* name;
    const char* bassRoot;
    const char* voicing[3];  // the pluck's chord tones, low to high
    const char* chipRoot;
    uint8_t chipArpeggio;  // the arpeggio effect's two intervals above the root
};

// clang-format off
const Chord kChords[] = {
    {"Am", "a1", {"a2", "c3", "e3"}, "a2", 0x37},
    {"F", "f1", {"a2", "c3", "f3"}, "f2", 0x47},
    {"C", "c2", {"g2", "c3", "e3"}, "c2", 0x47},
    {"G", "g1", {"g2", "b2", "d3"}, "g2", 0x47},
    {"E", "e1", {"g#2", "b2", "e3"}, "e2", 0x47},
    {"Dm", "d1", {"a2", "d3", "f3"}, "d2", 0x37},
    {"Em", "e1", {"g2", "b2", "e3"}, "e2", 0x37},
};
// clang-format on

// Drum grooves, one character a row: K kick, S snare, s ghost snare, H
// hi-hat, h soft hi-hat, O open hi-hat (which the next hit cuts, as a foot
// closes it), "." lets the last hit ring.
struct Groove {
    const char* name;
    const char* rows;
};

// clang-format off
const Groove kGrooves[] = {
    {"four", "K.H.K.HhK.H.K.HH"},
    {"beat", "K.H.S.H.K.HKS.H."},
    {"drive", "K.HhShHhK.HKShHh"},
    {"drive open", "K.HhShHhK.HKS.O."},
    {"fill", "K.H.S.H.K.SSs.SS"},
    {"half", "K.H.H.H.S.H.H.HK"},
    {"pulse", "K.h.h.h.K.h.h.h."},
    {"rise", "s.s.s.s.S.S.SSSS"},
    {"roll", "S.S.S.S.SSs.SSSS"},
    {"turn", "K.H.S.HKSSSSSSS."},
};
// clang-format on

constexpr uint8_t kGhostSnareVolume = 26;
constexpr uint8_t kSoftHatVolume = 48;

// Bass riffs: semitones above the chord's root with lengths in rows, one bar
// each.
struct Riff {
    const char* name;
    const char* notes;
};

// clang-format off
const Riff kBassRiffs[] = {
    {"drive", "0:2 0:2 12:2 0:2 0:2 0:2 12:2 0:2"},
    {"pump", "0:1 0:1 0:2 12:2 0:2 0:1 0:1 0:2 12:2 7:2"},
    {"walk", "0:6 0:2 7:4 12:4"},
    {"hold", "0:16"},
    {"climb", "0:4 12:2 0:2 0:2 2:2 3:2 4:2"},
};
// clang-format on

// Chord figures: which chord tone (0 to 2, and 3 for the lowest an octave up)
// with lengths in rows, one bar each; "x" is the crash cymbal, which the
// figure lets ring before its first tone, and "c" holds the whole chord as an
// arpeggio on the square wave, the fullest the chords sound.
// clang-format off
const Riff kChordFigures[] = {
    {"eighths", "0:2 1:2 2:2 1:2 3:2 2:2 1:2 2:2"},
    {"crash eighths", "x:10 2:2 1:2 2:2"},
    {"rolling", "0:1 1:1 2:1 3:1 0:1 1:1 2:1 3:1 0:1 1:1 2:1 3:1 1:1 2:1 3:1 2:1"},
    {"rolling out", "0:1 1:1 2:1 3:1 0:1 1:1 2:1 3:1 0:1 1:1 2:1 3:1 1:1 2:1 3:2"},
    {"crash rolling", "x:10 1:1 2:1 3:1 1:1 2:1 3:1"},
    {"strum", "0:1 1:1 2:1 3:13"},
    {"slow strum", "0:2 1:2 2:2 3:10"},
    {"chip", "c:16"},
    {"crash chip", "x:4 c:12"},
    {"crash", "x:16"},
};
// clang-format on

// Lead melodies, one per pattern, 64 rows each. The intro states the hook
// at once; the chorus is heard three times, the second time with a new
// answer to each phrase, the last time a third higher.
const char* const kIntroLead =
    "a3:6 g3:2 e3:2 g3:2 a3:4 "
    "f3:3 f3:3 e3:2 f3:4 c3:4 "
    "e3:3 e3:3 d3:2 e3:4 ~g3:4 "
    "d3:6 b2:2 d3:4 r:4";
const char* const kVerseLeadA =
    "e3:3 e3:3 d3:2 c3:2 d3:2 e3:4 "
    "c3:3 c3:3 a2:2 c3:4 r:4 "
    "g3:3 e3:3 c3:2 e3:2 g3:2 e3:4 "
    "d3:6 b2:2 d3:4 r:4";
const char* const kVerseLeadB =
    "e3:3 e3:3 d3:2 c3:2 d3:2 e3:2 ~a3:2 "
    "a3:4 g3:2 f3:2 e3:4 c3:4 "
    "e3:3 d3:3 c3:2 d3:4 e3:4 "
    "d3:6 b2:2 c3:2 d3:2 e3:4";
const char* const kChorusLeadA =
    "f3:3 f3:3 e3:2 f3:4 c3:4 "
    "g3:3 g3:3 f3:2 g3:4 d3:4 "
    "a3:3 a3:3 g3:2 e3:8 "
    "r:4 e3:2 g3:2 a3:4 ~b3:4";
const char* const kChorusLeadB =
    "a3:3 g3:3 f3:2 e3:4 f3:4 "
    "g3:3 f3:3 e3:2 d3:4 b2:4 "
    "c3:3 d3:3 e3:2 g3:8 "
    "g#3:6 b3:2 g#3:4 e3:4";
const char* const kChorusAgainLeadA =
    "f3:3 f3:3 e3:2 f3:4 a3:4 "
    "g3:3 g3:3 f3:2 g3:4 b3:4 "
    "a3:3 a3:3 g3:2 e3:6 d3:2 "
    "c3:2 d3:2 e3:2 g3:2 a3:4 ~b3:4";
const char* const kChorusAgainLeadB =
    "a3:3 g3:3 f3:2 e3:4 f3:4 "
    "g3:3 f3:3 e3:2 d3:4 b2:4 "
    "c3:3 d3:3 e3:2 ~a3:8 "
    "g#3:4 e3:4 b2:4 d3:4";
const char* const kChorusLastLeadA =
    "a3:3 a3:3 g3:2 a3:4 f3:4 "
    "b3:3 b3:3 a3:2 b3:4 g3:4 "
    "a3:3 b3:3 a3:2 e3:8 "
    "r:2 e3:2 a3:2 b3:2 a3:4 ~b3:4";
const char* const kChorusLastLeadB =
    "a3:3 g3:3 f3:2 e3:4 a3:4 "
    "b3:3 a3:3 g3:2 d3:4 g3:4 "
    "e3:3 g3:3 a3:2 g3:8 "
    "g#3:6 b3:2 ~a3:2 g#3:2 e3:4";
const char* const kBridgeLeadA =
    "f3:8 e3:4 d3:4 "
    "g3:8 e3:4 b2:4 "
    "a3:8 g3:4 f3:4 "
    "d3:8 b2:4 d3:4";
const char* const kBridgeLeadB =
    "f3:4 a3:4 d3:8 "
    "e3:4 g3:4 b3:8 "
    "a3:6 g3:2 f3:4 a3:4 "
    "b3:8 ~g#3:8";
const char* const kSoloLeadA =
    "a2:2 c3:2 e3:2 a3:2 g3:2 e3:2 c3:2 e3:2 "
    "f3:2 a3:2 g3:2 f3:2 e3:4 c3:4 "
    "e3:2 g3:2 c3:2 e3:2 g3:2 a3:2 g3:2 e3:2 "
    "d3:4 g3:4 b3:4 a3:2 g3:2";
const char* const kSoloLeadB =
    "a3:2 e3:2 c3:2 e3:2 a3:2 b3:2 a3:2 g3:2 "
    "f3:2 e3:2 f3:2 a3:2 c3:4 f3:4 "
    "g3:2 e3:2 c3:2 e3:2 g3:2 c3:2 e3:2 g3:2 "
    "b3:4 a3:4 g3:4 e3:4";
const char* const kBreakdownLead =
    "d3:8 f3:8 "
    "e3:8 g3:8 "
    "a3:8 c3:8 "
    "b2:16";
// The turnaround ends on the leading note, which the intro's first note
// resolves.
const char* const kTurnaroundLead =
    "a3:3 a3:3 g3:2 e3:8 "
    "d3:3 e3:3 g3:2 b3:8 "
    "a3:3 g3:3 f3:2 c3:8 "
    "b2:4 d3:4 e3:4 ~g#3:4";

struct PatternPlan {
    const char* name;
    Section section;
    const char* chords[kBarsPerPattern];
    const char* drums[kBarsPerPattern];
    const char* bass[kBarsPerPattern];
    const char* figures[kBarsPerPattern];
    const char* lead;
    int32_t level;  // percent of the samples' volumes for cymbals, bass, lead and chords
};

// The song in the order it plays: a one-pattern intro with the hook, verse,
// chorus, the verse over a second progression and the chorus again, a
// breakdown that builds back up, the solo over the verses' chords, the last
// chorus and the turnaround (A minor, G, F, E) back into the intro. The
// verses are thin, plucked eighths under a softer lead; each chorus lifts
// with a crash on its first beat, sixteenth hats and the full chords of the
// square wave.
// clang-format off
const PatternPlan kPatterns[] = {
    {"intro", Section::kIntro, {"Am", "F", "C", "G"}, {"four", "beat", "beat", "fill"},
     {"drive", "drive", "drive", "drive"}, {"crash", "eighths", "eighths", "rolling"}, kIntroLead, 100},
    {"verse 1", Section::kVerse, {"Am", "F", "C", "G"}, {"beat", "beat", "beat", "beat"},
     {"drive", "drive", "drive", "drive"}, {"crash eighths", "eighths", "eighths", "eighths"}, kVerseLeadA, 72},
    {"verse 2", Section::kVerse, {"Am", "F", "C", "G"}, {"beat", "beat", "beat", "rise"},
     {"drive", "drive", "drive", "drive"}, {"eighths", "eighths", "eighths", "rolling"}, kVerseLeadB, 78},
    {"chorus 1", Section::kChorus, {"F", "G", "Am", "Am"}, {"drive", "drive open", "drive", "drive open"},
     {"pump", "pump", "pump", "pump"}, {"crash chip", "chip", "chip", "rolling"}, kChorusLeadA, 100},
    {"chorus 2", Section::kChorus, {"F", "G", "C", "E"}, {"drive", "drive open", "drive", "fill"},
     {"pump", "pump", "pump", "pump"}, {"chip", "chip", "chip", "rolling"}, kChorusLeadB, 100},
    {"verse 3", Section::kVerse, {"Am", "Dm", "C", "G"}, {"beat", "beat", "beat", "beat"},
     {"drive", "drive", "drive", "drive"}, {"crash eighths", "eighths", "eighths", "eighths"}, kVerseLeadA, 72},
    {"verse 4", Section::kVerse, {"Am", "Dm", "C", "G"}, {"beat", "beat", "beat", "rise"},
     {"drive", "drive", "drive", "drive"}, {"eighths", "eighths", "eighths", "rolling"}, kVerseLeadB, 78},
    {"chorus 3", Section::kChorus, {"F", "G", "Am", "Am"}, {"drive", "drive open", "drive", "drive open"},
     {"pump", "pump", "pump", "pump"}, {"crash chip", "chip", "rolling", "chip"}, kChorusAgainLeadA, 100},
    {"chorus 4", Section::kChorus, {"F", "G", "C", "E"}, {"drive", "drive open", "drive", "fill"},
     {"pump", "pump", "pump", "pump"}, {"chip", "chip", "chip", "rolling"}, kChorusAgainLeadB, 100},
    {"breakdown 1", Section::kBreakdown, {"Dm", "Em", "F", "G"}, {"pulse", "pulse", "pulse", "pulse"},
     {"hold", "hold", "hold", "hold"}, {"crash", "slow strum", "slow strum", "slow strum"}, kBreakdownLead, 40},
    {"breakdown 2", Section::kBreakdown, {"Dm", "Em", "F", "E"}, {"pulse", "pulse", "pulse", "pulse"},
     {"hold", "hold", "hold", "hold"}, {"slow strum", "slow strum", "slow strum", "slow strum"}, kBridgeLeadA, 40},
    {"build", Section::kBuild, {"Dm", "Em", "F", "E"}, {"half", "half", "half", "roll"},
     {"walk", "walk", "walk", "drive"}, {"strum", "strum", "rolling", "rolling"}, kBridgeLeadB, 100},
    {"solo 1", Section::kSolo, {"Am", "F", "C", "G"}, {"beat", "drive", "beat", "drive"},
     {"drive", "drive", "drive", "drive"}, {"crash eighths", "eighths", "eighths", "eighths"}, kSoloLeadA, 100},
    {"solo 2", Section::kSolo, {"Am", "Dm", "C", "G"}, {"beat", "drive", "beat", "rise"},
     {"drive", "drive", "drive", "pump"}, {"eighths", "eighths", "eighths", "rolling"}, kSoloLeadB, 100},
    {"chorus 5", Section::kChorus, {"F", "G", "Am", "Am"}, {"drive", "drive open", "drive", "drive open"},
     {"pump", "pump", "pump", "pump"}, {"crash chip", "chip", "crash chip", "chip"}, kChorusLastLeadA, 100},
    {"chorus 6", Section::kChorus, {"F", "G", "C", "E"}, {"drive", "drive open", "drive", "fill"},
     {"pump", "pump", "pump", "pump"}, {"chip", "chip", "chip", "rolling"}, kChorusLastLeadB, 100},
    {"turnaround", Section::kTurnaround, {"Am", "G", "F", "E"}, {"drive", "drive", "drive", "turn"},
     {"pump", "pump", "pump", "climb"}, {"crash chip", "chip", "chip", "rolling out"}, kTurnaroundLead, 100},
};
// clang-format on

// A parsed token "<value>:<rows>", a rest or a hold.
struct Token {
    const char* text;
    size_t length;  // of the value part
    int32_t rows;
    bool rest;
    bool hold;
};

// Reads the next token from `cursor`; false at the end of the text.
bool NextToken(const char*& cursor, Token& token, std::string& error) {
    while (*cursor == ' ') ++cursor;
    if (*cursor == '\0') return false;
    const char* start = cursor;
    while (*cursor != '\0' && *cursor != ' ') ++cursor;
    const char* colon = static_cast<const char*>(std::memchr(start, ':', static_cast<size_t>(cursor - start)));
    token = Token{start, 0, 0, false, false};
    if (colon == nullptr || colon == start || colon + 1 == cursor) {
        error = "a token without a length: " + std::string(start, cursor);
        token.rows = -1;
        return true;
    }
    token.length = static_cast<size_t>(colon - start);
    token.rest = token.length == 1 && *start == 'r';
    token.hold = token.length == 1 && *start == '-';
    for (const char* digit = colon + 1; digit < cursor; ++digit) {
        if (*digit < '0' || *digit > '9' || token.rows > kRows) {
            error = "a bad length: " + std::string(start, cursor);
            token.rows = -1;
            return true;
        }
        token.rows = token.rows * 10 + (*digit - '0');
    }
    if (token.rows == 0) {
        error = "a zero length: " + std::string(start, cursor);
        token.rows = -1;
    }
    return true;
}

// "c3", "g#2" to a note number; -1 when it is not a note in range.
int32_t ParseNote(const char* text, size_t length) {
    static const int32_t kSemitones[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (length < 2 || length > 3 || text[0] < 'a' || text[0] > 'g') return -1;
    int32_t semitone = kSemitones[text[0] - 'a'];
    if (length == 3) {
        if (text[1] != '#') return -1;
        ++semitone;
    }
    const char octave = text[length - 1];
    if (octave < '1' || octave > '3') return -1;
    const int32_t note = (octave - '1') * 12 + semitone;
    return note < kNoteCount ? note : -1;
}

int32_t ParseNote(const char* text) { return ParseNote(text, std::strlen(text)); }

// A semitone count above the root such as "0", "7" or "12".
bool ParseOffset(const Token& token, int32_t& offset) {
    offset = 0;
    for (size_t i = 0; i < token.length; ++i) {
        if (token.text[i] < '0' || token.text[i] > '9') return false;
        offset = offset * 10 + (token.text[i] - '0');
    }
    return token.length > 0 && offset <= 24;
}

template <typename T, size_t N>
const T* FindByName(const T (&table)[N], const char* name) {
    for (const T& entry : table) {
        if (std::strcmp(entry.name, name) == 0) return &entry;
    }
    return nullptr;
}

void PlaceNote(ModuleCell& cell, uint8_t sample, int32_t note) {
    cell.sample = sample;
    cell.period = NotePeriod(note);
}

void PlaceEffect(ModuleCell& cell, uint8_t effect, uint8_t param) {
    cell.effect = effect;
    cell.param = param;
}

bool LayDrums(ModulePattern& pattern, int32_t bar, const char* name, std::string& error) {
    const Groove* groove = FindByName(kGrooves, name);
    if (groove == nullptr || std::strlen(groove->rows) != static_cast<size_t>(kBarRows)) {
        error = std::string("an unknown or faulty groove: ") + name;
        return false;
    }
    for (int32_t i = 0; i < kBarRows; ++i) {
        ModuleCell& cell = pattern.cells[bar * kBarRows + i][kDrumChannel];
        switch (groove->rows[i]) {
        case 'K': PlaceNote(cell, kKickSample, kDrumNote); break;
        case 'S': PlaceNote(cell, kSnareSample, kDrumNote); break;
        case 's':
            PlaceNote(cell, kSnareSample, kDrumNote);
            PlaceEffect(cell, kSetVolume, kGhostSnareVolume);
            break;
        case 'H': PlaceNote(cell, kHatSample, kHatNote); break;
        case 'h':
            PlaceNote(cell, kHatSample, kHatNote);
            PlaceEffect(cell, kSetVolume, kSoftHatVolume);
            break;
        case 'O': PlaceNote(cell, kOpenHatSample, kHatNote); break;
        case '.': break;
        default: error = std::string("an unknown drum in groove ") + name; return false;
        }
    }
    return true;
}

// Lays out one bar's worth of "<value>:<rows>" tokens from `row` on; for each
// note `noteOf` turns the token into a note number (-1: not valid) and may
// change the sample it plays on.
template <typename NoteOf>
bool LayLine(ModulePattern& pattern, int32_t channel, int32_t row, int32_t rows, const char* line, uint8_t sample,
             NoteOf noteOf, std::string& error) {
    const char* cursor = line;
    const int32_t end = row + rows;
    Token token;
    while (NextToken(cursor, token, error)) {
        if (token.rows < 0) return false;
        if (row + token.rows > end) break;
        ModuleCell& cell = pattern.cells[row][channel];
        if (token.rest) {
            PlaceEffect(cell, kSetVolume, 0);
        } else if (!token.hold) {
            uint8_t noteSample = sample;
            const int32_t note = noteOf(token, noteSample);
            if (note < 0) {
                error = "a note out of range in: " + std::string(line);
                return false;
            }
            PlaceNote(cell, noteSample, note);
        }
        row += token.rows;
    }
    if (row != end) {
        error = "a line that does not fill its " + std::to_string(rows) + " rows: " + std::string(line);
        return false;
    }
    return true;
}

bool LayBass(ModulePattern& pattern, int32_t bar, const Chord& chord, const char* name, std::string& error) {
    const Riff* riff = FindByName(kBassRiffs, name);
    if (riff == nullptr) {
        error = std::string("an unknown bass riff: ") + name;
        return false;
    }
    const int32_t root = ParseNote(chord.bassRoot);
    return LayLine(
        pattern, kBassChannel, bar * kBarRows, kBarRows, riff->notes, kBassSample,
        [root](const Token& token, uint8_t&) {
            int32_t offset = 0;
            if (root < 0 || !ParseOffset(token, offset) || root + offset >= kNoteCount) return -1;
            return root + offset;
        },
        error);
}

// A chip chord sounds its arpeggio on every row until the channel's next
// note or the bar's end.
void ArpeggiateChip(ModulePattern& pattern, int32_t bar, const Chord& chord) {
    bool chip = false;
    for (int32_t i = 0; i < kBarRows; ++i) {
        ModuleCell& cell = pattern.cells[bar * kBarRows + i][kChordChannel];
        if (cell.sample != 0) chip = cell.sample == kChipSample;
        if (chip) PlaceEffect(cell, kArpeggio, chord.chipArpeggio);
    }
}

bool LayFigure(ModulePattern& pattern, int32_t bar, const Chord& chord, const char* name, std::string& error) {
    const Riff* figure = FindByName(kChordFigures, name);
    if (figure == nullptr) {
        error = std::string("an unknown chord figure: ") + name;
        return false;
    }
    int32_t tones[4];
    for (int32_t i = 0; i < 3; ++i) tones[i] = ParseNote(chord.voicing[i]);
    tones[3] = tones[0] < 0 ? -1 : tones[0] + 12;
    const int32_t chipRoot = ParseNote(chord.chipRoot);
    if (chipRoot < 0 || chipRoot + (chord.chipArpeggio & 0x0F) >= kNoteCount) {
        error = std::string("a chip chord out of range: ") + chord.name;
        return false;
    }
    const bool laid = LayLine(
        pattern, kChordChannel, bar * kBarRows, kBarRows, figure->notes, kPluckSample,
        [&tones, chipRoot](const Token& token, uint8_t& sample) {
            if (token.length == 1 && token.text[0] == 'x') {
                sample = kCrashSample;
                return kDrumNote;
            }
            if (token.length == 1 && token.text[0] == 'c') {
                sample = kChipSample;
                return chipRoot;
            }
            if (token.length != 1 || token.text[0] < '0' || token.text[0] > '3') return -1;
            const int32_t tone = tones[token.text[0] - '0'];
            return tone < kNoteCount ? tone : -1;
        },
        error);
    if (laid) ArpeggiateChip(pattern, bar, chord);
    return laid;
}

// The melody. A glide ("~e3") carries no sample number, so it keeps the
// note before's volume and sound and only slides its pitch. A long note gets
// vibrato from its fourth row and eases off over its last rows, its vibrato
// going on under a slow volume slide, unless the next note glides out of it.
bool LayLead(ModulePattern& pattern, const char* melody, std::string& error) {
    if (!LayLine(
            pattern, kLeadChannel, 0, kRows, melody, kLeadSample,
            [](const Token& token, uint8_t& sample) {
                if (token.text[0] != '~') return ParseNote(token.text, token.length);
                sample = 0;
                return ParseNote(token.text + 1, token.length - 1);
            },
            error)) {
        return false;
    }
    const char* cursor = melody;
    Token token;
    bool more = NextToken(cursor, token, error);
    int32_t row = 0;
    while (more) {
        Token next;
        more = NextToken(cursor, next, error);
        const bool glidesOut = more && next.text[0] == '~';
        if (token.text[0] == '~') PlaceEffect(pattern.cells[row][kLeadChannel], kTonePortamento, kGlideSpeed);
        if (!token.rest && token.rows >= kVibratoMinLength) {
            // The slide's vibrato is the last one set, so the note sets its
            // own first: the song then sounds the same after its restart.
            const int32_t easeFrom = glidesOut ? token.rows : std::max(kVibratoFrom + 1, token.rows - kEaseOffRows);
            for (int32_t i = kVibratoFrom; i < token.rows; ++i) {
                ModuleCell& cell = pattern.cells[row + i][kLeadChannel];
                if (i >= easeFrom) {
                    PlaceEffect(cell, kVibratoAndVolumeSlide, kEaseOff);
                } else {
                    PlaceEffect(cell, kVibrato, kLeadVibrato);
                }
            }
        }
        row += token.rows;
        token = next;
    }
    return true;
}

// The song's last row slides the bass, lead and chords down over its ticks
// to about a sixteenth of their volume, so that the song meets the silence
// before the game starts it again without a click, yet sounds to its last
// tick; the drums' last hit, a row earlier, rings out under them. The slide
// takes the place of a held note's vibrato. The last row plays at the
// fastest tempo, so that the slide takes only its last 50 ms, and the row
// before it as much slower as keeps the two rows' length. No note starts on
// the last row, so the bar keeps its time and the song its length.
constexpr int32_t kLastRowTempo = 255;
// A tempo holds from the second tick of its row on, so the two rows play one
// tick at the song's tempo, kSpeed at the slower one and kSpeed - 1 at the
// fastest, in the time of 2 * kSpeed ticks at the song's tempo: the slower
// tempo is kSpeed * kTempo * kLastRowTempo / kSlowerDivisor, rounded.
constexpr int32_t kSlowerDivisor = (2 * kSpeed - 1) * kLastRowTempo - (kSpeed - 1) * kTempo;
constexpr int32_t kRowBeforeLastTempo = (2 * kSpeed * kTempo * kLastRowTempo + kSlowerDivisor) / (2 * kSlowerDivisor);
static_assert(kRowBeforeLastTempo >= 32 && kRowBeforeLastTempo < kTempo, "a tempo the effect can set");

bool EaseOutLastRow(ModulePattern& pattern, const std::vector<ModuleSample>& samples, std::string& error) {
    ModuleCell* drums[2] = {&pattern.cells[kRows - 2][kDrumChannel], &pattern.cells[kRows - 1][kDrumChannel]};
    for (const ModuleCell* cell : drums) {
        if (cell->effect != 0 || cell->param != 0) {
            error = "no room for the tempo of the song's last rows";
            return false;
        }
    }
    PlaceEffect(*drums[0], kSetSpeed, static_cast<uint8_t>(kRowBeforeLastTempo));
    PlaceEffect(*drums[1], kSetSpeed, static_cast<uint8_t>(kLastRowTempo));
    for (int32_t channel = 0; channel < kChannels; ++channel) {
        ModuleCell& last = pattern.cells[kRows - 1][channel];
        if (last.sample != 0 || last.period != 0) {
            error = "a note on the song's last row in channel " + std::to_string(channel + 1);
            return false;
        }
        if (channel == kDrumChannel) continue;
        int32_t volume = 0;
        for (const auto& row : pattern.cells) {
            if (row[channel].sample != 0) volume = samples[row[channel].sample - 1u].volume;
            if (row[channel].effect == kSetVolume) volume = row[channel].param;
        }
        if ((last.effect != 0 || last.param != 0) && last.effect != kVibrato && last.effect != kVibratoAndVolumeSlide) {
            error = "no room for the last row's slide in channel " + std::to_string(channel + 1);
            return false;
        }
        // The volume slides on every tick of the row but its first.
        const int32_t ticks = 16 * (kSpeed - 1);
        PlaceEffect(last, kVolumeSlide, static_cast<uint8_t>((volume * 15 + ticks / 2) / ticks));
    }
    return true;
}

// A quieter pattern plays its cymbals, bass, lead and chords at its level:
// a note whose effect column is free sets its sample's volume scaled to it,
// one that sets a volume of its own has that scaled. The kick and the snare
// keep their weight, and a chip chord, whose effect column holds its
// arpeggio, plays only in patterns at full level.
bool SetLevel(ModulePattern& pattern, int32_t level, const std::vector<ModuleSample>& samples, std::string& error) {
    if (level == 100) return true;
    for (int32_t row = 0; row < kRows; ++row) {
        for (int32_t channel = 0; channel < kChannels; ++channel) {
            ModuleCell& cell = pattern.cells[row][channel];
            if (cell.sample == 0 || cell.sample == kKickSample || cell.sample == kSnareSample) continue;
            if (cell.sample == kChipSample) {
                error = "a chip chord in a pattern below full level";
                return false;
            }
            if (cell.effect == kSetVolume) {
                cell.param = static_cast<uint8_t>(cell.param * level / 100);
            } else if (cell.effect == 0 && cell.param == 0) {
                PlaceEffect(cell, kSetVolume, static_cast<uint8_t>(samples[cell.sample - 1u].volume * level / 100));
            }
        }
    }
    return true;
}

bool BuildPattern(const PatternPlan& plan, const std::vector<ModuleSample>& samples, ModulePattern& pattern,
                  std::string& error) {
    pattern = ModulePattern{};
    for (int32_t bar = 0; bar < kBarsPerPattern; ++bar) {
        const Chord* chord = FindByName(kChords, plan.chords[bar]);
        if (chord == nullptr) {
            error = std::string("an unknown chord: ") + plan.chords[bar];
            return false;
        }
        if (!LayDrums(pattern, bar, plan.drums[bar], error) || !LayBass(pattern, bar, *chord, plan.bass[bar], error) ||
            !LayFigure(pattern, bar, *chord, plan.figures[bar], error)) {
            return false;
        }
    }
    if (!LayLead(pattern, plan.lead, error)) {
        error = std::string(plan.name) + ": " + error;
        return false;
    }
    if (!SetLevel(pattern, plan.level, samples, error)) {
        error = std::string(plan.name) + ": " + error;
        return false;
    }
    return true;
}

// Speed and tempo go in the first row of the song, in channels whose effect
// column is free there, the chords' and the lead's first: the drums and the
// bass, which the song moves to the centre, then take their panning in that
// same row.
bool SetSpeedAndTempo(ModulePattern& pattern, std::string& error) {
    const uint8_t params[2] = {kSpeed, kTempo};
    int32_t placed = 0;
    for (int32_t channel = kChannels - 1; channel >= 0 && placed < 2; --channel) {
        ModuleCell& cell = pattern.cells[0][channel];
        if (cell.effect == 0 && cell.param == 0) {
            PlaceEffect(cell, kSetSpeed, params[placed]);
            ++placed;
        }
    }
    if (placed < 2) error = "no room for the speed and tempo in the first row";
    return placed == 2;
}

// Each channel's panning goes in its first free effect column of the song's
// first bar; the positions hold for the whole song.
bool SetPanning(ModulePattern& pattern, std::string& error) {
    for (int32_t channel = 0; channel < kChannels; ++channel) {
        int32_t row = 0;
        while (row < kBarRows && (pattern.cells[row][channel].effect != 0 || pattern.cells[row][channel].param != 0)) {
            ++row;
        }
        if (row == kBarRows) {
            error = "no room for channel " + std::to_string(channel + 1) + "'s panning in the first bar";
            return false;
        }
        PlaceEffect(pattern.cells[row][channel], kSetPanning, kChannelPanning[channel]);
    }
    return true;
}

}  // namespace

bool ComposeSong(Module& module, std::string& error) {
    module = Module{};
    module.title = "kelvarin overdrive";
    module.samples = {MakeKick(), MakeSnare(), MakeHiHat(), MakeCrash(),  MakeBass(),
                      MakeLead(), MakePluck(), MakeChip(),  MakeOpenHat()};
    for (const PatternPlan& plan : kPatterns) {
        module.orders.push_back(static_cast<uint8_t>(module.patterns.size()));
        module.patterns.emplace_back();
        if (!BuildPattern(plan, module.samples, module.patterns.back(), error)) return false;
    }
    if (!SetSpeedAndTempo(module.patterns.front(), error) || !SetPanning(module.patterns.front(), error) ||
        !EaseOutLastRow(module.patterns.back(), module.samples, error)) {
        return false;
    }
    return ModuleIsValid(module, error);
}

std::vector<Section> SongSections() {
    std::vector<Section> sections;
    for (const PatternPlan& plan : kPatterns) sections.push_back(plan.section);
    return sections;
}
