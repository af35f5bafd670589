// The core operating-system services over the host: the one window and its
// message queue, the error box, time, keys and the resource table.
#include "port/wince.h"

#include <cstring>
#include <cwchar>

#include "port/host.h"
#include "port/message_queue.h"
#include "port/probe.h"
#include "port/resources.h"

// Stands in for the operating system with one static window, one registered class and a ring of
// waiting taps, passing the real work to the host. A class must be registered before the window is
// created, and taps are accepted only while the window exists. The message loop peeks, which polls
// the host and leaves the message waiting, then gets, which removes it, then dispatches it to the
// procedure stored in the window. Quit is a flag outside the ring, so it is delivered after the
// waiting taps. Resource lookups walk the active table and return pointers into it.
struct WindowHandle {
    WNDPROC procedure;
};

namespace {

WCHAR registeredClassName[64] = {};
WNDPROC registeredProcedure = nullptr;
WindowHandle gameWindow = {nullptr};
bool windowExists = false;

// Taps waiting for the window procedure. A player cannot tap faster than the
// game drains the queue, so a small ring is plenty; taps beyond it are dropped.
constexpr uint32_t kQueueCapacity = 16;
// The waiting messages are the queueLength slots from queueHead on, wrapping at the end; slots
// outside that range hold stale data.
MSG queue[kQueueCapacity];
uint32_t queueHead = 0;
uint32_t queueLength = 0;
bool quitPosted = false;

// Stops at the first difference, so neither string is read past its terminator. The byte is
// compared as unsigned, since a negative char would widen to a huge value and never match.
bool SameText(LPCWSTR wide, const char* narrow) {
    for (;; ++wide, ++narrow) {
        // A wide character against a byte (the check takes wchar_t for a char).
        // NOLINTNEXTLINE(bugprone-signed-char-misuse)
        if (static_cast<uint32_t>(*wide) != static_cast<unsigned char>(*narrow)) return false;
        if (*narrow == '\0') return true;
    }
}

// Wide text to UTF-8, cut to fit the buffer.
void ToUtf8(LPCWSTR text, char* out, size_t capacity) {
    // Null text gives an empty string. The capacity must be at least 1, because the terminator is
    // written in every case.
    size_t n = 0;
    for (; text != nullptr && *text != 0; ++text) {
        const uint32_t c = static_cast<uint32_t>(*text);  // NOLINT(bugprone-signed-char-misuse): a wide character
        char bytes[4];
        size_t length;
        if (c < 0x80) {
            bytes[0] = static_cast<char>(c);
            length = 1;
        } else if (c < 0x800) {
            // For example, 0xE9 becomes 0xC3 0xA9: the top bits 3 go into the lead byte and the
            // low six bits, 0x29, into the second.
            bytes[0] = static_cast<char>(0xC0 | (c >> 6));
            bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
            length = 2;
        } else if (c < 0x10000) {
            bytes[0] = static_cast<char>(0xE0 | (c >> 12));
            bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
            length = 3;
        } else {
            bytes[0] = static_cast<char>(0xF0 | ((c >> 18) & 0x07));
            bytes[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            bytes[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes[3] = static_cast<char>(0x80 | (c & 0x3F));
            length = 4;
        }
        // Keeps one byte free for the terminator and never splits a character: with capacity 256
        // and 254 bytes written, a one-byte character still fits but a two-byte one ends the text.
        if (n + length >= capacity) break;
        std::memcpy(out + n, bytes, length);
        n += length;
    }
    out[n] = '\0';
}

}  // namespace

void QueueTap(int32_t x, int32_t y) {
    if (!windowExists || queueLength == kQueueCapacity) return;
    // The first free slot behind the waiting messages: head 14 with 3 waiting gives 17 % 16 = slot
    // 1.
    MSG& msg = queue[(queueHead + queueLength) % kQueueCapacity];
    msg = MSG{};
    msg.hwnd = &gameWindow;
    msg.message = WM_LBUTTONDOWN;
    // Packs y into the high 16 bits and x into the low 16, so x 10, y 20 gives 0x0014000A. The
    // masks keep a negative x from spilling into y.
    msg.lParam = static_cast<LPARAM>((static_cast<uint32_t>(y) & 0xFFFFu) << 16 | (static_cast<uint32_t>(x) & 0xFFFFu));
    msg.pt = POINT{x, y};
    msg.time = HostTickCount();
    ++queueLength;
}

ATOM RegisterClassW(const WNDCLASSW* windowClass) {
    if (windowClass == nullptr || windowClass->lpszClassName == nullptr) return 0;
    size_t n = 0;
    // Copies at most 63 characters, leaving the last element for the terminator.
    for (; windowClass->lpszClassName[n] != 0 && n + 1 < 64; ++n)
        registeredClassName[n] = windowClass->lpszClassName[n];
    registeredClassName[n] = 0;
    registeredProcedure = windowClass->lpfnWndProc;
    return 1;
}

HWND CreateWindowExW(DWORD, LPCWSTR className, LPCWSTR, DWORD, int32_t, int32_t, int32_t width, int32_t height, HWND,
                     HMENU, HINSTANCE, void*) {
    const bool registered =
        registeredProcedure != nullptr && className != nullptr && std::wcscmp(className, registeredClassName) == 0;
    // The order matters: the host window is created only for a registered class and when the probe
    // does not make this call fail, so a refused call leaves no host window behind.
    if (!registered || ActiveProbe().CallFails(FaultStage::CreateWindow) || !HostCreateWindow(width, height)) {
        return nullptr;
    }
    // Taken at creation, so registering another class later does not change the existing window's
    // procedure.
    gameWindow.procedure = registeredProcedure;
    windowExists = true;
    return &gameWindow;
}

BOOL PeekMessageW(MSG* msg, HWND, UINT, UINT, UINT) {
    HostPollInput();
    if (queueLength > 0) {
        *msg = queue[queueHead];
        return TRUE;
    }
    // The flag stays set here; GetMessageW clears it when it takes the quit message.
    if (quitPosted) {
        *msg = MSG{};
        msg->message = WM_QUIT;
        return TRUE;
    }
    return FALSE;
}

// The game fetches a message only after PeekMessageW has reported one, so the
// wait below ends at once in practice.
BOOL GetMessageW(MSG* msg, HWND, UINT, UINT) {
    while (queueLength == 0 && !quitPosted) HostPollInput();
    if (queueLength > 0) {
        *msg = queue[queueHead];
        queueHead = (queueHead + 1) % kQueueCapacity;
        --queueLength;
        return TRUE;
    }
    // The quit message comes once the other messages are gone.
    quitPosted = false;
    *msg = MSG{};
    msg->message = WM_QUIT;
    return FALSE;
}

LRESULT DispatchMessageW(const MSG* msg) {
    // A quit message carries a null window, so dispatching one does nothing and returns 0.
    if (msg == nullptr || msg->hwnd == nullptr || msg->hwnd->procedure == nullptr) return 0;
    return msg->hwnd->procedure(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT DefWindowProcW(HWND, UINT, WPARAM, LPARAM) { return 0; }

void QueueQuit() { quitPosted = true; }

// Resets only the state held here, without asking the host to close a window.
void ResetPlatformWindow() {
    registeredClassName[0] = 0;
    registeredProcedure = nullptr;
    gameWindow = WindowHandle{nullptr};
    windowExists = false;
    queueHead = 0;
    queueLength = 0;
    quitPosted = false;
}

void PostQuitMessage(int32_t) {
    QueueQuit();
    ActiveProbe().RecordCall("PostQuitMessage", "", false, 0);
}

BOOL DestroyWindow(HWND window) {
    // Succeeds once per created window; a second call, or a null handle, returns FALSE and leaves
    // the host alone.
    const BOOL result = (window != nullptr && window == &gameWindow && windowExists) ? TRUE : FALSE;
    if (result) {
        HostDestroyWindow();
        windowExists = false;
        // Drops taps meant for the closed window, while a posted quit survives and can still be
        // fetched.
        queueLength = 0;
    }
    RecordResult("DestroyWindow", result);
    return result;
}

int32_t MessageBoxW(HWND, LPCWSTR text, LPCWSTR caption, UINT) {
    char captionUtf8[256];
    char textUtf8[1024];
    ToUtf8(caption, captionUtf8, sizeof captionUtf8);
    ToUtf8(text, textUtf8, sizeof textUtf8);
    ActiveProbe().RecordMessageBox(captionUtf8, textUtf8);
    HostShowError(captionUtf8, textUtf8);
    return 1;  // the box's only button
}

void Sleep(DWORD milliseconds) { HostSleep(milliseconds); }

DWORD GetTickCount() { return HostTickCount(); }

SHORT GetAsyncKeyState(int32_t virtualKey) {
    // Sets only the top bit, the sign bit of a SHORT, so a held key reads as negative.
    return HostKeyDown(virtualKey) ? static_cast<SHORT>(0x8000) : static_cast<SHORT>(0);
}

HRSRC FindResourceW(HMODULE, LPCWSTR name, LPCWSTR type) {
    // Only integer ids are used for names, and only strings for types.
    const uintptr_t nameValue = reinterpret_cast<uintptr_t>(name);
    // Values up to 0xFFFF are integer ids and larger ones are pointers to text. An integer type
    // must be refused here, because SameText would read through it as an address.
    if (nameValue > 0xFFFF || type == nullptr || reinterpret_cast<uintptr_t>(type) <= 0xFFFF) return nullptr;
    const int32_t id = static_cast<int32_t>(nameValue);
    const ResourceTable table = ActiveResourceTable();
    for (uint32_t i = 0; i < table.count; ++i) {
        const ResourceEntry& entry = table.entries[i];
        if (entry.id == id && SameText(type, entry.type)) {
            // The first match ends the search, so an entry the probe reports as removed yields
            // null even if a duplicate follows.
            return ActiveProbe().ResourceRemoved(entry.type, id) ? nullptr : &entry;
        }
    }
    return nullptr;
}

// Hands out the table's own bytes without a copy, so there is nothing for the caller to free.
HGLOBAL LoadResource(HMODULE, HRSRC resource) { return resource == nullptr ? nullptr : resource->bytes; }

DWORD SizeofResource(HMODULE, HRSRC resource) { return resource == nullptr ? 0 : resource->size; }
