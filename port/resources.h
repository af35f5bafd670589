#pragma once
// The executable's resources: a table of {type, id, bytes, size}. The build
// generates the game's table (kelvarin_resources); a program selects the
// table FindResourceW searches before it calls WinMain.
#include <cstdint>

#include "port/wince.h"

struct ResourceEntry {
    const char* type;  // "PIC" or "MOD"
    int32_t id;
    const uint8_t* bytes;
    uint32_t size;
};

struct ResourceTable {
    const ResourceEntry* entries;
    uint32_t count;
};

// The game's pictures and music, embedded at build time.
ResourceTable EmbeddedResources();

// The table FindResourceW searches; empty until a program selects one.
void UseResourceTable(ResourceTable table);
ResourceTable ActiveResourceTable();

// The handle of the running program, which its entry point receives and in
// which the game looks up its resources.
HINSTANCE ProgramInstance();
