#pragma once
// The platform calls a test host can make fail, each with the one name that
// the replay tool's --fail option, its usage text and the headless host's
// setup use for it.
#include <cstdint>
#include <string>
#include <string_view>

enum class FaultStage : uint8_t {
    CreateWindow,   // CreateWindowExW returns null
    GXOpenInput,    // GXOpenInput returns 0
    GXOpenDisplay,  // GXOpenDisplay returns 0
    FSoundInit,     // FSOUND_Init returns 0
    LoadSong,       // FMUSIC_LoadSongEx returns null
    PlaySong,       // FMUSIC_PlaySong returns 0
    GXBeginDraw,    // every GXBeginDraw returns null
};

struct FaultStageName {
    FaultStage stage;
    const char* name;
};

inline constexpr FaultStageName kFaultStageNames[] = {
    {FaultStage::CreateWindow, "createwindow"},   {FaultStage::GXOpenInput, "gxopeninput"},
    {FaultStage::GXOpenDisplay, "gxopendisplay"}, {FaultStage::FSoundInit, "fsoundinit"},
    {FaultStage::LoadSong, "loadsong"},           {FaultStage::PlaySong, "playsong"},
    {FaultStage::GXBeginDraw, "gxbegindraw"},
};

const char* FaultStageText(FaultStage stage);
// False when the name is none of the table's.
bool FindFaultStage(std::string_view name, FaultStage& stage);
// Every name in the table's order, separated by ", ".
std::string FaultStageList();
