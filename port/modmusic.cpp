// The module-music library's calls over the module player: argument checks,
// the faults a test can ask for, and the record of the calls for a replay's
// trace.
#include "port/modmusic.h"

#include <cmath>
#include <cstdio>

#include "port/module_player.h"
#include "port/probe.h"

namespace {

// The library's calls answer 1 for success and 0 for failure.
signed char RecordedAnswer(const char* name, bool succeeded) {
    RecordResult(name, succeeded ? 1 : 0);
    return succeeded ? 1 : 0;
}

}  // namespace

// There is one software mixer; any choice is accepted.
signed char FSOUND_SetMixer(int32_t) { return 1; }

signed char FSOUND_Init(int32_t mixRate, int32_t maxSoftwareChannels, uint32_t flags) {
    const bool ready = !ActiveProbe().CallFails(FaultStage::FSoundInit) && OpenModuleOutput(mixRate);
    if (ActiveProbe().RecordsCalls()) {
        char members[96];
        std::snprintf(members, sizeof members, "\"rate\":%d,\"channels\":%d,\"flags\":%u", mixRate, maxSoftwareChannels,
                      flags);
        ActiveProbe().RecordCall("FSOUND_Init", members, true, ready ? 1 : 0);
    }
    return ready ? 1 : 0;
}

void FSOUND_Close() {
    CloseModuleOutput();
    ActiveProbe().RecordCall("FSOUND_Close", "", false, 0);
}

// Only songs read from a block of memory are supported; the block is
// nameOrData + offset, length bytes long.
FMUSIC_MODULE* FMUSIC_LoadSongEx(const char* nameOrData, int32_t offset, int32_t length, uint32_t mode, const int32_t*,
                                 int32_t) {
    FMUSIC_MODULE* song = nullptr;
    if (mode == FSOUND_LOADMEMORY && nameOrData != nullptr && offset >= 0 && length > 0 &&
        !ActiveProbe().CallFails(FaultStage::LoadSong)) {
        song = LoadModule(nameOrData + offset, static_cast<size_t>(length));
    }
    if (ActiveProbe().RecordsCalls()) {
        char members[96];
        std::snprintf(members, sizeof members, "\"offset\":%d,\"length\":%d,\"mode\":%u", offset, length, mode);
        ActiveProbe().RecordCall("FMUSIC_LoadSongEx", members, true, song != nullptr ? 1 : 0);
    }
    return song;
}

signed char FMUSIC_FreeSong(FMUSIC_MODULE* module) {
    if (module != nullptr) FreeModule(module);
    return RecordedAnswer("FMUSIC_FreeSong", module != nullptr);
}

signed char FMUSIC_PlaySong(FMUSIC_MODULE* module) {
    const bool plays = module != nullptr && ModuleOutputOpen() && !ActiveProbe().CallFails(FaultStage::PlaySong);
    if (plays) StartModule(module);
    return RecordedAnswer("FMUSIC_PlaySong", plays);
}

signed char FMUSIC_StopSong(FMUSIC_MODULE* module) {
    if (module != nullptr) StopModule(module);
    return RecordedAnswer("FMUSIC_StopSong", module != nullptr);
}

signed char FMUSIC_IsFinished(FMUSIC_MODULE* module) { return module != nullptr && ModuleFinished(module) ? 1 : 0; }

signed char FMUSIC_SetOrder(FMUSIC_MODULE* module, int32_t order) {
    const bool moved = module != nullptr && SeekModule(module, order);
    if (ActiveProbe().RecordsCalls()) {
        char members[32];
        std::snprintf(members, sizeof members, "\"order\":%d", order);
        ActiveProbe().RecordCall("FMUSIC_SetOrder", members, true, moved ? 1 : 0);
    }
    return moved ? 1 : 0;
}

// 0 (silence) to 256 (full level).
signed char FMUSIC_SetMasterVolume(FMUSIC_MODULE* module, int32_t volume) {
    if (module == nullptr || volume < 0 || volume > 256) return 0;
    SetModuleVolume(module, volume);
    return 1;
}

// 0 (mono) to 1 (the module's full panning), as a percentage for the player.
signed char FMUSIC_SetPanSeperation(FMUSIC_MODULE* module, float separation) {
    if (module == nullptr || !(separation >= 0.0f && separation <= 1.0f)) return 0;
    const float percent = separation * 100.0f;
    SetModuleSeparation(module, static_cast<int32_t>(std::lround(percent)));
    return 1;
}
