#pragma once
// The subset of the handheld's core operating-system services that the game
// calls: entry point types, one window and its message queue, a modal error
// box, sleep, tick count, asynchronous key state and the executable's own
// resources. Declared here in our own words; implemented once over host.h.
#include <cstdint>

// The handheld's calling conventions, none of their own here. mingw-w64's
// <intrin.h>, which SDL's headers include on Windows, names WINAPI itself,
// as __stdcall: a convention x86-64 ignores, so either will do.
#ifndef WINAPI
#define WINAPI
#endif
#define CALLBACK

using BOOL = int32_t;
using UINT = uint32_t;
using DWORD = uint32_t;
using WORD = uint16_t;
using SHORT = int16_t;
using LONG = int32_t;
using ATOM = uint16_t;
using WCHAR = wchar_t;
using LPWSTR = wchar_t*;
using LPCWSTR = const wchar_t*;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;

struct InstanceHandle;
struct WindowHandle;
struct ResourceEntry;
using HINSTANCE = InstanceHandle*;
using HMODULE = InstanceHandle*;
using HWND = WindowHandle*;
using HRSRC = const ResourceEntry*;
using HGLOBAL = const void*;
using HMENU = void*;
using HICON = void*;
using HCURSOR = void*;
using HBRUSH = void*;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

struct POINT {
    LONG x;
    LONG y;
};

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

struct WNDCLASSW {
    UINT style;
    WNDPROC lpfnWndProc;
    int32_t cbClsExtra;
    int32_t cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCWSTR lpszMenuName;
    LPCWSTR lpszClassName;
};

// Messages.
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT PM_NOREMOVE = 0x0000;

// Window styles.
constexpr DWORD WS_POPUP = 0x80000000u;
constexpr DWORD WS_VISIBLE = 0x10000000u;

// Message box styles.
constexpr UINT MB_OK = 0x00000000u;
constexpr UINT MB_ICONERROR = 0x00000010u;

// Virtual-key codes the game and the hosts use.
constexpr int32_t VK_SPACE = 0x20;
constexpr int32_t VK_LEFT = 0x25;
constexpr int32_t VK_UP = 0x26;
constexpr int32_t VK_RIGHT = 0x27;
constexpr int32_t VK_DOWN = 0x28;
constexpr int32_t VK_LWIN = 0x5B;

// An integer resource id in the place of a resource name.
inline LPCWSTR MAKEINTRESOURCEW(int32_t id) {
    return reinterpret_cast<LPCWSTR>(static_cast<uintptr_t>(static_cast<WORD>(id)));
}

// The program's entry point, defined by the game (shell/).
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPWSTR commandLine, int showCommand);

// Window class, window and message queue.
ATOM RegisterClassW(const WNDCLASSW* windowClass);
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int32_t x, int32_t y,
                     int32_t width, int32_t height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
BOOL PeekMessageW(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags);
BOOL GetMessageW(MSG* msg, HWND window, UINT filterMin, UINT filterMax);
LRESULT DispatchMessageW(const MSG* msg);
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int32_t exitCode);
BOOL DestroyWindow(HWND window);

// Modal error box, time and keys.
int32_t MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
void Sleep(DWORD milliseconds);
DWORD GetTickCount();
SHORT GetAsyncKeyState(int32_t virtualKey);

// The executable's own resources.
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
DWORD SizeofResource(HMODULE module, HRSRC resource);
