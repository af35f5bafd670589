#include "host/desktop/result_screen.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/desktop/controllers.h"
#include "host/desktop/desktop_run.h"
#include "host/desktop/display.h"
#include "host/desktop/keep_settings.h"
#include "host/desktop/overlay.h"
#include "host/files/file_paths.h"
#include "host/result/race_records.h"
#include "host/result/race_result.h"
#include "host/result/records_file.h"
#include "host/result/result_card.h"

namespace {

// The race followed for the card.
RaceResult followed{};
bool endedByPlayer = false;

// The player's records as last read or kept, for the title.
RaceRecords playerRecords = kNoRecords;
bool recordsRead = false;

std::string PathOfRecords() { return RecordsPath(); }

constexpr uint64_t kAnswerWait = 60'000;  // milliseconds, then the game quits
constexpr int32_t kLookEvery = 100;       // milliseconds, for the settings and signals

// Under the figures when one of them beat its record.
constexpr const char* kBeatenKey = "RED: A NEW RECORD";

// The records the race is held against, before it; the records it beat
// kept in the records file, and the race kept as best-race.txt when it is
// the records' race; problems on standard error. The file is read as it is
// now and written under a hold on its folder, so that another game's
// records meanwhile count and stay.
RaceRecords KeepTheRecords(const RaceResult& result) {
    const std::string path = PathOfRecords();
    FolderLock lock = LockFolder(FolderOf(path));
    std::string problem;
    std::string problems;
    RecordsFile file = LoadRecords(path, problem, problems);
    if (!problem.empty())
        std::fprintf(stderr, "kelvarin: %s: %s; the records start again\n", path.c_str(), problem.c_str());
    if (!problems.empty()) std::fprintf(stderr, "kelvarin: %s: left out:\n%s", path.c_str(), problems.c_str());
    const RaceRecords before = file.records;
    if (IsRecordsRace(result, before)) KeepBestRace();
    RaceRecords records = before;
    KeepRecords(records, result);
    if (!path.empty() && !SaveRecords(file, records, problem)) {
        std::fprintf(stderr, "kelvarin: the records are not saved: %s\n", problem.c_str());
    }
    UnlockFolder(lock);
    playerRecords = records;
    recordsRead = true;
    return before;
}

// The card's figures beside the records and what the marks mean (the
// overlay adds the answers, naming a controller's buttons while one is
// connected).
std::vector<CardLine> CardLines(const RaceResult& result) {
    std::vector<CardLine> lines = RecordsCardLines(result, KeepTheRecords(result));
    bool beaten = false;
    for (const CardLine& line : lines) beaten = beaten || line.beaten;
    if (beaten) lines.push_back(CardLine{kBeatenKey, true});
    return lines;
}

enum class Answer { None, Again, Quit };

Answer AnswerOf(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return Answer::Quit;
    case SDL_KEYDOWN:
        if (event.key.repeat != 0) return Answer::None;
        if (event.key.keysym.sym == SDLK_ESCAPE) return Answer::Quit;
        if ((event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) &&
            (event.key.keysym.mod & KMOD_ALT) == 0) {
            return Answer::Again;
        }
        if (event.key.keysym.sym == SDLK_F11) ToggleFullscreen();
        return Answer::None;
    case SDL_CONTROLLERBUTTONDOWN:
        if (event.cbutton.button == SDL_CONTROLLER_BUTTON_START) return Answer::Again;
        if (event.cbutton.button == SDL_CONTROLLER_BUTTON_BACK) return Answer::Quit;
        return Answer::None;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
        // One plugged in now answers too, and the card names its buttons.
        TakeControllerDevice(event);
        PresentWindow();
        return Answer::None;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            KeepWholeFrame();
            RememberWindowScale();
        }
        PresentWindow();
        return Answer::None;
    default: return Answer::None;
    }
}

}  // namespace

void StartFollowingRace() {
    StartRaceResult(followed);
    endedByPlayer = false;
    TellLapsOf(&followed);
    ShowRecords(PlayerRecords());
}

void FollowRace() { NoteRaceFrame(followed); }

void NoteRaceEndedByPlayer() { endedByPlayer = true; }

bool RaceEndedByPlayer() { return endedByPlayer; }

const RaceRecords& PlayerRecords() {
    if (!recordsRead) {
        recordsRead = true;
        std::string problem;
        std::string problems;
        playerRecords = LoadRecords(PathOfRecords(), problem, problems).records;
    }
    return playerRecords;
}

bool AskToRaceAgain() {
    ShowCard(CardLines(followed));
    PresentWindow();
    const uint64_t until = SDL_GetTicks64() + kAnswerWait;
    Answer answer = Answer::None;
    while (answer == Answer::None && SDL_GetTicks64() < until) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, kLookEvery) != 0) {
            answer = AnswerOf(event);
        } else {
            PresentWindow();  // only a picture the window does not show
        }
        KeepSettings();
    }
    HideCard();
    return answer == Answer::Again;
}
