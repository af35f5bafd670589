/*
 * Converts between the key names in a settings value and the usage numbers kept for each action,
 * where 0 marks a free slot. ReadActionKeys judges one action by itself and changes its slots only
 * when every name is good. A key shared by two actions shows only when all of them are read, so
 * SharedKeyProblem is a separate step for the caller.
 */
#include "host/desktop/rules/driving_keys.h"

#include <vector>

#include "host/common/key_names.h"
#include "host/common/shown_token.h"

namespace {

// Indexed by DrivingAction, so the order has to follow that enum's values.
constexpr const char* kSettings[kDrivingActions] = {"steer_left", "steer_right", "accelerate"};

// The keys the host answers itself, whatever the settings say.
constexpr const char* kGameKeys[] = {"Enter", "KeypadEnter", "Escape",      "P",          "M",
                                     "Minus", "Equals",      "KeypadMinus", "KeypadPlus", "F11"};

bool GameKey(uint16_t usage) {
    for (const char* name : kGameKeys) {
        // The result is dereferenced at once, so kGameKeys may hold only names that KeyNamed
        // knows.
        if (KeyNamed(name)->usage == usage) return true;
    }
    return false;
}

std::vector<std::string> Names(const std::string& value) {
    std::vector<std::string> names;
    size_t start = 0;
    while ((start = value.find_first_not_of(" \t,", start)) != std::string::npos) {
        // After the last name end is npos: substr then takes the rest of the text, and the next
        // search from npos finds nothing and ends the loop.
        const size_t end = value.find_first_of(" \t,", start);
        names.push_back(value.substr(start, end - start));
        start = end;
    }
    return names;
}

bool Holds(const uint16_t (&usages)[kKeysPerAction], uint16_t usage) {
    for (const uint16_t held : usages) {
        if (held == usage) return true;
    }
    return false;
}

}  // namespace

const char* DrivingSetting(DrivingAction action) { return kSettings[action]; }

std::string ReadActionKeys(const std::string& value, uint16_t (&usages)[kKeysPerAction]) {
    const std::vector<std::string> names = Names(value);
    if (names.empty()) return "no key named";
    if (names.size() > static_cast<size_t>(kKeysPerAction)) return "at most 4 keys an action";
    // Filled apart from usages, so that an early return leaves the caller's keys as they were.
    uint16_t read[kKeysPerAction] = {};
    for (size_t i = 0; i < names.size(); ++i) {
        const KeyName* key = KeyNamed(names[i]);
        if (key == nullptr) return "unknown key " + ShownToken(names[i]);
        if (GameKey(key->usage)) return "key " + ShownToken(key->name) + " is one of the game's own keys";
        // Compares usages, not spelling.
        if (Holds(read, key->usage)) return "key " + ShownToken(key->name) + " named twice";
        read[i] = key->usage;
    }
    // Copies the free slots as well: with two names read, the slots after them become 0 and no
    // earlier key lingers there.
    for (int32_t i = 0; i < kKeysPerAction; ++i) usages[i] = read[i];
    return "";
}

std::string ActionKeysText(const uint16_t (&usages)[kKeysPerAction]) {
    std::string text;
    for (const uint16_t usage : usages) {
        const KeyName* key = usage == 0 ? nullptr : KeyOfUsage(usage);
        if (key == nullptr) continue;
        if (!text.empty()) text += ' ';
        text += key->name;
    }
    return text;
}

std::string SharedKeyProblem(const DrivingKeys& keys) {
    for (int32_t action = 0; action < kDrivingActions; ++action) {
        for (int32_t other = action + 1; other < kDrivingActions; ++other) {
            for (const uint16_t usage : keys.usages[action]) {
                // Free slots are skipped, or two actions with a slot to spare would seem to share
                // key 0.
                if (usage == 0 || !Holds(keys.usages[other], usage)) continue;
                return "key " + ShownToken(KeyOfUsage(usage)->name) + " named for both " + kSettings[action] + " and " +
                       kSettings[other];
            }
        }
    }
    return "";
}

bool SameDrivingKeys(const DrivingKeys& a, const DrivingKeys& b) {
    for (int32_t action = 0; action < kDrivingActions; ++action) {
        for (int32_t i = 0; i < kKeysPerAction; ++i) {
            // Compared slot by slot, so the same keys in another order count as different.
            if (a.usages[action][i] != b.usages[action][i]) return false;
        }
    }
    return true;
}
