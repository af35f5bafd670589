// The keys by the names a settings file gives them, and as the desktop
// (USB HID usages, SDL's scancodes) and the browser (KeyboardEvent.code)
// know them.
#include "host/common/key_names.h"

#include <gtest/gtest.h>

namespace {

// Each case goes both ways: the written name finds the key, then that key's usage must find it
// again.
TEST(KeyNames, ANameGivesItsKeyWhateverTheCaseOfItsLetters) {
    struct Case {
        const char* written;
        const char* name;
        uint16_t usage;
        const char* webCode;
    };
    const Case cases[] = {
        {"A", "A", 4, "KeyA"},
        {"w", "W", 26, "KeyW"},
        {"0", "0", 39, "Digit0"},
        {"space", "Space", 44, "Space"},
        {"LEFT", "Left", 80, "ArrowLeft"},
        {"Up", "Up", 82, "ArrowUp"},
        {"keypad8", "Keypad8", 96, "Numpad8"},
        {"KeypadEnter", "KeypadEnter", 88, "NumpadEnter"},
        {"RightShift", "RightShift", 229, "ShiftRight"},
    };
    for (const Case& c : cases) {
        const KeyName* key = KeyNamed(c.written);
        // Stops the test on a null key, since the lines below read through the pointer.
        ASSERT_NE(key, nullptr) << c.written;
        EXPECT_STREQ(key->name, c.name);
        EXPECT_EQ(key->usage, c.usage) << c.written;
        EXPECT_STREQ(key->webCode, c.webCode);
        // Compares addresses, so both lookups must return the one same entry, not an equal copy.
        EXPECT_EQ(KeyOfUsage(c.usage), key) << "the usage leads back to the same key";
    }
}

TEST(KeyNames, UnknownNamesAndUsagesHaveNoKey) {
    // Near misses: "KeyA" is the browser's code for A, not its name, and the space in " A" is not
    // trimmed.
    for (const char* name : {"", "Left Arrow", "KeyA", "AA", "F13", " A"}) EXPECT_EQ(KeyNamed(name), nullptr) << name;
    for (const uint16_t usage : {0, 1, 3, 50, 231, 999}) EXPECT_EQ(KeyOfUsage(usage), nullptr) << usage;
}

}  // namespace
