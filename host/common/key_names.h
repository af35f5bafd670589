#pragma once
// The keyboard's keys by the names a player writes in a settings file
// ("Left", "A", "Space", "Keypad8"), and the same keys as the hosts know
// them: the USB HID usage of the key, which is SDL's scancode, and the
// browser's KeyboardEvent.code. A key is its place on the keyboard, not the
// letter it prints, so "A" is the key left of S on any layout. Plain data,
// no SDL, no browser.
#include <cstdint>
#include <string>

struct KeyName {
    const char* name;     // as the settings file writes it
    uint16_t usage;       // USB HID usage (page 7): SDL_Scancode
    const char* webCode;  // KeyboardEvent.code
};

// The key of that name, the case of its letters aside; null when there is
// none.
const KeyName* KeyNamed(const std::string& name);

// The key of that usage; null when the table does not have it.
const KeyName* KeyOfUsage(uint16_t usage);
