// The game interface over the host: display properties, display memory and
// the default key assignment.
#include "port/gapi.h"

#include "port/host.h"
#include "port/key_assignment.h"
#include "port/probe.h"

GXDisplayProperties GXGetDisplayProperties() {
    int32_t width = 0;
    int32_t height = 0;
    int32_t pitch = 0;
    HostDisplaySize(width, height, pitch);
    GXDisplayProperties properties{};
    properties.cxWidth = static_cast<DWORD>(width);
    properties.cyHeight = static_cast<DWORD>(height);
    properties.cbxPitch = 2;
    // The row step is the host's and is not worked out from the width: pixel (3, 2) lies 2 *
    // cbyPitch + 3 * 2 bytes into the memory.
    properties.cbyPitch = pitch;
    properties.cBPP = 16;
    properties.ffFormat = kfDirect | kfDirect565;
    return properties;
}

int32_t GXOpenInput() {
    // Nothing is opened here: the answer is 1 unless the probe asks for a failure, and either
    // answer is recorded.
    const int32_t result = ActiveProbe().CallFails(FaultStage::GXOpenInput) ? 0 : 1;
    RecordResult("GXOpenInput", result);
    return result;
}

GXKeyList GXGetDefaultKeys(int32_t options) {
    GXKeyList keys{};
    if (options == GX_LANDSCAPEKEYS) {
        // The device turned a quarter turn: the portrait direction keys
        // take new meanings for the player.
        keys.vkUp = static_cast<SHORT>(VK_LEFT);
        keys.vkDown = static_cast<SHORT>(VK_RIGHT);
        // These two come from key_assignment.h, so that the codes reported here and those the
        // hosts map their keys onto stay the same.
        keys.vkLeft = static_cast<SHORT>(kLandscapeLeftKey);
        keys.vkRight = static_cast<SHORT>(kLandscapeRightKey);
    } else {
        // Any option other than GX_LANDSCAPEKEYS ends here, not just GX_NORMALKEYS.
        keys.vkUp = static_cast<SHORT>(VK_UP);
        keys.vkDown = static_cast<SHORT>(VK_DOWN);
        keys.vkLeft = static_cast<SHORT>(VK_LEFT);
        keys.vkRight = static_cast<SHORT>(VK_RIGHT);
    }
    keys.vkA = static_cast<SHORT>(0xC1);
    keys.vkB = static_cast<SHORT>(0xC2);
    keys.vkC = static_cast<SHORT>(0xC3);
    keys.vkStart = static_cast<SHORT>(0x86);
    return keys;
}

int32_t GXOpenDisplay(HWND window, DWORD) {
    // A null window fails before the probe is asked; the flags are ignored.
    const int32_t result = (window == nullptr || ActiveProbe().CallFails(FaultStage::GXOpenDisplay)) ? 0 : 1;
    RecordResult("GXOpenDisplay", result);
    return result;
}

void* GXBeginDraw() {
    // On a requested failure the host's frame is never begun. Unlike the open and close calls,
    // drawing leaves no record.
    if (ActiveProbe().CallFails(FaultStage::GXBeginDraw)) return nullptr;
    return HostBeginFrame();
}

int32_t GXEndDraw() {
    HostEndFrame();
    return 1;
}

int32_t GXCloseDisplay() {
    RecordResult("GXCloseDisplay", 1);
    return 1;
}

int32_t GXCloseInput() {
    RecordResult("GXCloseInput", 1);
    return 1;
}
