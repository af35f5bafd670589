#pragma once
// The song's instruments, synthesized as signed 8-bit samples. The drums are
// made for the notes they are triggered at; the pitched voices are whole
// single-cycle waves whose loop is a few unchanging cycles after the attack.
#include <cstdint>

#include "assets/music/module_writer.h"

// The drums are triggered at these notes (C-3; B-3 for the hi-hat), whose
// playback rates their synthesis assumes.
constexpr int32_t kDrumNote = 24;
constexpr int32_t kHatNote = 35;

ModuleSample MakeKick();
ModuleSample MakeSnare();
ModuleSample MakeHiHat();
ModuleSample MakeCrash();  // a crash cymbal for section downbeats
ModuleSample MakeBass();   // 64-sample cycle: octave 1 sounds from about 65 Hz
ModuleSample MakeLead();   // 32-sample cycle: octave 2 sounds from about 259 Hz
ModuleSample MakePluck();  // 64-sample cycle, a plucked voice for broken chords
ModuleSample MakeChip();   // 64-sample cycle, a steady square for arpeggio chords
