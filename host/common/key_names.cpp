/*
 * Looks a key up by its name or by its USB HID usage in one fixed table, whose rows also carry the
 * browser's code for the key. Both lookups walk the table from the top and hand back a pointer to
 * the row itself, which lasts as long as the program, so the caller frees nothing. A key without a
 * row gives null, which callers must expect.
 */
#include "host/common/key_names.h"

#include <strings.h>

namespace {

// clang-format off
constexpr KeyName kKeys[] = {
    {"A", 4, "KeyA"},
    {"B", 5, "KeyB"},
    {"C", 6, "KeyC"},
    {"D", 7, "KeyD"},
    {"E", 8, "KeyE"},
    {"F", 9, "KeyF"},
    {"G", 10, "KeyG"},
    {"H", 11, "KeyH"},
    {"I", 12, "KeyI"},
    {"J", 13, "KeyJ"},
    {"K", 14, "KeyK"},
    {"L", 15, "KeyL"},
    {"M", 16, "KeyM"},
    {"N", 17, "KeyN"},
    {"O", 18, "KeyO"},
    {"P", 19, "KeyP"},
    {"Q", 20, "KeyQ"},
    {"R", 21, "KeyR"},
    {"S", 22, "KeyS"},
    {"T", 23, "KeyT"},
    {"U", 24, "KeyU"},
    {"V", 25, "KeyV"},
    {"W", 26, "KeyW"},
    {"X", 27, "KeyX"},
    {"Y", 28, "KeyY"},
    {"Z", 29, "KeyZ"},
    {"1", 30, "Digit1"},
    {"2", 31, "Digit2"},
    {"3", 32, "Digit3"},
    {"4", 33, "Digit4"},
    {"5", 34, "Digit5"},
    {"6", 35, "Digit6"},
    {"7", 36, "Digit7"},
    {"8", 37, "Digit8"},
    {"9", 38, "Digit9"},
    {"0", 39, "Digit0"},
    {"Enter", 40, "Enter"},
    {"Escape", 41, "Escape"},
    {"Backspace", 42, "Backspace"},
    {"Tab", 43, "Tab"},
    {"Space", 44, "Space"},
    {"Minus", 45, "Minus"},
    {"Equals", 46, "Equal"},
    {"LeftBracket", 47, "BracketLeft"},
    {"RightBracket", 48, "BracketRight"},
    {"Backslash", 49, "Backslash"},
    {"Semicolon", 51, "Semicolon"},
    {"Apostrophe", 52, "Quote"},
    {"Grave", 53, "Backquote"},
    {"Comma", 54, "Comma"},
    {"Period", 55, "Period"},
    {"Slash", 56, "Slash"},
    {"F1", 58, "F1"},
    {"F2", 59, "F2"},
    {"F3", 60, "F3"},
    {"F4", 61, "F4"},
    {"F5", 62, "F5"},
    {"F6", 63, "F6"},
    {"F7", 64, "F7"},
    {"F8", 65, "F8"},
    {"F9", 66, "F9"},
    {"F10", 67, "F10"},
    {"F11", 68, "F11"},
    {"F12", 69, "F12"},
    {"Insert", 73, "Insert"},
    {"Home", 74, "Home"},
    {"PageUp", 75, "PageUp"},
    {"Delete", 76, "Delete"},
    {"End", 77, "End"},
    {"PageDown", 78, "PageDown"},
    {"Right", 79, "ArrowRight"},
    {"Left", 80, "ArrowLeft"},
    {"Down", 81, "ArrowDown"},
    {"Up", 82, "ArrowUp"},
    {"KeypadDivide", 84, "NumpadDivide"},
    {"KeypadMultiply", 85, "NumpadMultiply"},
    {"KeypadMinus", 86, "NumpadSubtract"},
    {"KeypadPlus", 87, "NumpadAdd"},
    {"KeypadEnter", 88, "NumpadEnter"},
    {"Keypad1", 89, "Numpad1"},
    {"Keypad2", 90, "Numpad2"},
    {"Keypad3", 91, "Numpad3"},
    {"Keypad4", 92, "Numpad4"},
    {"Keypad5", 93, "Numpad5"},
    {"Keypad6", 94, "Numpad6"},
    {"Keypad7", 95, "Numpad7"},
    {"Keypad8", 96, "Numpad8"},
    {"Keypad9", 97, "Numpad9"},
    {"Keypad0", 98, "Numpad0"},
    {"KeypadPeriod", 99, "NumpadDecimal"},
    {"LeftCtrl", 224, "ControlLeft"},
    {"LeftShift", 225, "ShiftLeft"},
    {"LeftAlt", 226, "AltLeft"},
    {"RightCtrl", 228, "ControlRight"},
    {"RightShift", 229, "ShiftRight"},
    {"RightAlt", 230, "AltRight"},
};
// clang-format on

}  // namespace

// Whole names only, in upper or lower case: "left" finds Left, usage 80, while "ArrowLeft" finds
// nothing, as the browser's codes are not searched. An empty name matches no row.
const KeyName* KeyNamed(const std::string& name) {
    for (const KeyName& key : kKeys) {
        if (strcasecmp(key.name, name.c_str()) == 0) return &key;
    }
    return nullptr;
}

// No two rows share a usage, so the first match is the only one, and a name can be turned into a
// usage and back. The usages have gaps: 50 and 57 lie between rows but give null, and so does 0,
// which the driving keys use for no key.
const KeyName* KeyOfUsage(uint16_t usage) {
    for (const KeyName& key : kKeys) {
        if (key.usage == usage) return &key;
    }
    return nullptr;
}
