#pragma once
// The handheld's game interface: direct access to display memory and the
// default key assignment. Declared here in our own words; implemented once
// over host.h.
#include "port/wince.h"

// GXOpenDisplay flag: the display is taken over for the whole screen.
constexpr DWORD GX_FULLSCREEN = 0x01;
// GXGetDefaultKeys option: the key list for a device held in landscape.
constexpr int32_t GX_NORMALKEYS = 0x02;
constexpr int32_t GX_LANDSCAPEKEYS = 0x03;

// Display format flags reported in ffFormat.
constexpr DWORD kfDirect = 0x20;
constexpr DWORD kfDirect565 = 0x80;

struct GXDisplayProperties {
    DWORD cxWidth;   // display width in pixels
    DWORD cyHeight;  // display height in pixels
    LONG cbxPitch;   // bytes from one pixel to the next within a row
    LONG cbyPitch;   // bytes from one row to the next
    LONG cBPP;       // bits per pixel
    DWORD ffFormat;  // format flags
};

struct GXKeyList {
    SHORT vkUp;
    SHORT vkDown;
    SHORT vkLeft;
    SHORT vkRight;
    SHORT vkA;
    SHORT vkB;
    SHORT vkC;
    SHORT vkStart;
};

GXDisplayProperties GXGetDisplayProperties();
int32_t GXOpenInput();
GXKeyList GXGetDefaultKeys(int32_t options);
int32_t GXOpenDisplay(HWND window, DWORD flags);
void* GXBeginDraw();
int32_t GXEndDraw();
int32_t GXCloseDisplay();
int32_t GXCloseInput();
