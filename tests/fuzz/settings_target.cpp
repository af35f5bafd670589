// The desktop's settings reader over arbitrary bytes: read, written back
// with every setting changed, read again.
#include <string>

#include "host/desktop/rules/settings.h"
#include "tests/fuzz/targets.h"

bool FuzzSettings(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string problems;
    const Settings read = ParseSettings(text, problems);
    // Nothing changed: the text is left as it was (an empty one becomes a
    // whole new file).
    if (!text.empty() && UpdatedSettingsText(text, read, read) != text) __builtin_trap();
    // Every setting changed, the driving keys moved round the actions: the
    // new text reads as the new settings, with the same problems on the same
    // lines, but for a key two actions shared (the last problem), as the
    // lines that shared it now say the new keys.
    Settings changed{!read.fullscreen,
                     (read.scale + 1) % 11,
                     {(read.level.volume + kVolumeStep) % (kFullVolume + kVolumeStep), !read.level.muted},
                     {}};
    for (int32_t action = 0; action < kDrivingActions; ++action) {
        for (int32_t i = 0; i < kKeysPerAction; ++i) {
            changed.keys.usages[action][i] = read.keys.usages[(action + 1) % kDrivingActions][i];
        }
    }
    std::string expectedProblems = problems;
    const std::string shared = "; the default keys stand\n";
    if (expectedProblems.size() >= shared.size() &&
        expectedProblems.compare(expectedProblems.size() - shared.size(), shared.size(), shared) == 0) {
        expectedProblems.erase(expectedProblems.rfind('\n', expectedProblems.size() - shared.size()) + 1);
    }
    std::string problemsAfter;
    if (!SameSettings(ParseSettings(UpdatedSettingsText(text, read, changed), problemsAfter), changed))
        __builtin_trap();
    if (problemsAfter != expectedProblems) __builtin_trap();
    return problems.empty();
}
