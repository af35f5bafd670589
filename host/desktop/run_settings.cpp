#include "host/desktop/run_settings.h"

#include <cstdio>
#include <string>
#include <vector>

#include "host/desktop/rules/settings_file.h"
#include "host/desktop/rules/settings_notice.h"
#include "host/files/file_paths.h"
#include "host/files/kept_file.h"

namespace {

std::string path;
bool unreadable = false;             // there is a file, and it could not be read
Settings inFile = kDefaultSettings;  // as this game last read or wrote them
Settings remembered = kDefaultSettings;
Settings starting = kDefaultSettings;
std::vector<std::string> notice;  // what the window says of the file's problems

// A change is written this long after it is first seen, with the changes
// that follow it in that time (a volume key held down).
constexpr uint64_t kSaveDelay = 500;  // milliseconds
bool pending = false;
uint64_t pendingSince = 0;
// The settings whose saving failed: not tried again until they change.
bool saveFailed = false;
Settings notSaved = kDefaultSettings;

void NotSaved(const std::string& problem) {
    std::fprintf(stderr, "kelvarin: the settings are not saved: %s\n", problem.c_str());
    saveFailed = true;
    notSaved = remembered;
}

// Nothing to write: the file says these settings, or they could not be
// written just now.
bool NothingToSave() {
    return path.empty() || SameSettings(remembered, inFile) || (saveFailed && SameSettings(remembered, notSaved));
}

}  // namespace

void StartRunSettings(const CommandLine& line) {
    path = SettingsPath();
    std::string problem;
    std::string fileText;
    if (!path.empty() && ReadSettingsFile(path, fileText, problem)) {
        const SettingsRead read = ReadSettings(fileText);
        inFile = read.settings;
        notice = SettingsNoticeLines(read);
        if (!read.problems.empty()) {
            std::fprintf(stderr, "kelvarin: %s: left out:\n%s", path.c_str(), read.problems.c_str());
        }
    } else if (!problem.empty()) {
        unreadable = true;
        notice = UnreadSettingsNoticeLines();
        std::fprintf(stderr, "kelvarin: %s: %s; the settings are the defaults\n", path.c_str(), problem.c_str());
    }
    remembered = inFile;
    starting = inFile;
    if (line.fullscreenGiven) starting.fullscreen = line.fullscreen;
    if (line.scale != 0) starting.scale = line.scale;
    if (line.mute) starting.level.muted = true;
}

const Settings& StartingSettings() { return starting; }

const std::vector<std::string>& SettingsNotice() { return notice; }

void RememberFullscreen(bool fullscreen) { remembered.fullscreen = fullscreen; }

void RememberScale(int32_t scale) { remembered.scale = scale; }

void RememberSoundLevel(SoundLevel level) { remembered.level = level; }

void SaveRunSettings() {
    pending = false;
    if (NothingToSave()) return;
    // The file as it is now, under a hold on its folder: another game may
    // have changed other settings since, and those stay.
    FolderLock lock = LockFolder(FolderOf(path));
    std::string problem;
    std::string text;
    if (!unreadable && !ReadSettingsFile(path, text, problem) && !problem.empty()) unreadable = true;
    if (unreadable && !SetAsideKeptFile(path, problem)) {
        UnlockFolder(lock);
        NotSaved(problem);
        return;
    }
    if (unreadable) text.clear();
    unreadable = false;
    if (WriteKeptFile(path, UpdatedSettingsText(text, inFile, remembered), problem)) {
        inFile = remembered;
        saveFailed = false;
    } else {
        NotSaved(problem);
    }
    UnlockFolder(lock);
}

void SaveSettingsWhenDue(uint64_t now) {
    if (NothingToSave()) {
        pending = false;
    } else if (!pending) {
        pending = true;
        pendingSince = now;
    } else if (now - pendingSince >= kSaveDelay) {
        SaveRunSettings();
    }
}
