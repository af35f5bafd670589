// The desktop's settings reader over arbitrary bytes: read, written back
// with every setting changed, read again.
#include <string>

#include "platform/sdl/settings/settings.h"
#include "tests/fuzz/targets.h"

void FuzzSettings(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string problems;
    const Settings read = ParseSettings(text, problems);
    // Nothing changed: the text is left as it was (an empty one becomes a
    // whole new file).
    if (!text.empty() && UpdatedSettingsText(text, read) != text) __builtin_trap();
    // Every setting changed: the new text reads as the new settings, with
    // the same problems on the same lines.
    const Settings changed{!read.fullscreen,
                           (read.scale + 1) % 11,
                           {(read.level.volume + kVolumeStep) % (kFullVolume + kVolumeStep), !read.level.muted}};
    std::string problemsAfter;
    if (!SameSettings(ParseSettings(UpdatedSettingsText(text, changed), problemsAfter), changed)) __builtin_trap();
    if (problemsAfter != problems) __builtin_trap();
}
