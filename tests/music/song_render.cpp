/*
 * Renders a module's bytes to interleaved stereo through libopenmpt, and blanks the notes of a
 * four-channel module's other channels in a copy, which can then be rendered the same way.
 */
#include "tests/music/song_render.h"

#include <gtest/gtest.h>
#include <libopenmpt/libopenmpt.h>

#include <algorithm>

Samples RenderSong(const std::vector<uint8_t>& module) {
    const openmpt_module_initial_ctl ctls[] = {{"play.at_end", "stop"}, {"dither", "0"}, {nullptr, nullptr}};
    openmpt_module* song =
        openmpt_module_create_from_memory2(module.data(), module.size(), openmpt_log_func_silent, nullptr,
                                           openmpt_error_func_ignore, nullptr, nullptr, nullptr, ctls);
    // ASSERT_NE needs a void function, so a failed load is recorded here and yields no samples.
    EXPECT_NE(song, nullptr);
    if (song == nullptr) return {};
    // Zero repeats make the read return 0 frames at the song's end, the loop's only way out.
    openmpt_module_set_repeat_count(song, 0);
    openmpt_module_set_render_param(song, OPENMPT_MODULE_RENDER_STEREOSEPARATION_PERCENT, 85);
    Samples sound;
    // In the chunks the game's player reads (port/module_player.cpp), so
    // that the samples are the game's.
    int16_t block[2 * 2048];
    for (;;) {
        const size_t frames = openmpt_module_read_interleaved_stereo(song, kRate, 2048, block);
        if (frames == 0) break;
        sound.insert(sound.end(), block, block + 2 * frames);
    }
    openmpt_module_destroy(song);
    return sound;
}

std::vector<uint8_t> SoloChannel(const std::vector<uint8_t>& module, int32_t channel) {
    constexpr size_t kHeaderBytes = 1084;
    constexpr size_t kCellBytes = 4;
    constexpr size_t kPatternBytes = 64 * 4 * kCellBytes;
    std::vector<uint8_t> solo = module;
    if (solo.size() < kHeaderBytes) return solo;
    size_t patterns = 0;
    // Patterns are numbered from 0, so a highest entry of 5 means 6 patterns, ending at 1084 + 6 *
    // 1024 = 7228; the sample data behind them must stay untouched.
    for (size_t i = 0; i < 128; ++i) patterns = std::max<size_t>(patterns, solo[952 + i] + 1u);
    const size_t end = std::min(solo.size(), kHeaderBytes + patterns * kPatternBytes);
    for (size_t at = kHeaderBytes; at + kCellBytes <= end; at += kCellBytes) {
        if (static_cast<int32_t>((at - kHeaderBytes) / kCellBytes % 4) == channel) continue;
        // Sample number and period go; the effect and its parameter stay.
        solo[at] = 0;
        solo[at + 1] = 0;
        // The low half is the effect number: 0x2C becomes 0x0C.
        solo[at + 2] &= 0x0F;
    }
    return solo;
}
