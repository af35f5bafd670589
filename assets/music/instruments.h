#pragma once
// The song's instruments, synthesized as signed 8-bit samples. The drums are
// made for the notes they are triggered at; the pitched voices are whole
// single-cycle waves whose loop is a few unchanging cycles after the attack.
#include <cstdint>

#include "assets/music/module_writer.h"

// The drums are triggered at these notes, whose playback rates their
// synthesis assumes: C-3, and E-3 for the hi-hats, whose rate of about
// 20.9 kHz keeps all of their sound below the top of the game's 22,050 Hz
// output.
constexpr int32_t kDrumNote = 24;
constexpr int32_t kHatNote = 28;

ModuleSample MakeKick();
ModuleSample MakeSnare();
ModuleSample MakeHiHat();    // a closed hat that ticks
ModuleSample MakeOpenHat();  // an open hat for accents
ModuleSample MakeCrash();    // a crash cymbal for section downbeats
ModuleSample MakeBass();     // 64-sample cycle: octave 1 sounds from about 65 Hz
ModuleSample MakeLead();     // 32-sample cycle: octave 2 sounds from about 259 Hz
ModuleSample MakePluck();    // 64-sample cycle, a plucked voice for broken chords
ModuleSample MakeChip();     // 64-sample cycle, a steady square for arpeggio chords
