/*
 * Starts the browser's run on a recording the page supplies or as a live run, and hands the
 * results back when the game ends. StartWebRun has to come first: it settles which kind of run
 * this is and creates the trace buffer that FinishWebRun reads. Text crosses from the page as a
 * length first, then a copy into a buffer of that size.
 */
#include "host/web/web_run.h"

#include <emscripten.h>

#include <ctime>
#include <memory>
#include <sstream>

#include "host/recording/recorded_run.h"
#include "host/web/kept_races.h"
#include "host/web/page_storage.h"
#include "host/web/watched_lap.h"

namespace {

// Null unless the page asked for a trace, and FinishWebRun tests it for that. TraceRun gets a
// reference to the stream, so it has to outlive the game.
std::unique_ptr<std::ostringstream> trace;

// What the page started the game with: a recording to watch (part 0 its
// text, part 1 its name for messages) or none, whether to trace.
EM_JS(int32_t, PageWatchedBytes, (int32_t part), {
    const text = Module.page.watchedPart(part);
    return text == null ? -1 : lengthBytesUTF8(text);
});
EM_JS(void, PageCopyWatched, (int32_t part, char* to, int32_t size),
      { stringToUTF8(Module.page.watchedPart(part), to, size); });
EM_JS(int32_t, PageTraceWanted, (), { return Module.page.traceWanted() ? 1 : 0; });
EM_JS(void, PageRunEnded, (const char* recording, const char* traceText),
      { Module.page.runEnded(UTF8ToString(recording), UTF8ToString(traceText)); });

// A part of the recording to watch, `bytes` long in UTF-8.
std::string WatchedPart(int32_t part, int32_t bytes) {
    // stringToUTF8 counts its closing zero in the size it is given: 5 bytes of text need a buffer
    // of 6, cut back to 5 afterwards.
    std::string text(static_cast<size_t>(bytes) + 1, '\0');
    PageCopyWatched(part, text.data(), bytes + 1);
    text.resize(static_cast<size_t>(bytes));
    return text;
}

}  // namespace

bool StartWebRun(std::string& error) {
    const int32_t textBytes = PageWatchedBytes(0);
    if (textBytes >= 0) {
        if (!StartWatchedRun(WatchedPart(0, textBytes), WatchedPart(1, PageWatchedBytes(1)), error)) return false;
        // Read only once the recording is accepted, because ReadWatchedLap asks the run whether it
        // is watching.
        ReadWatchedLap();
    } else {
        StartLiveRun("kelvarin " KELVARIN_VERSION, "browser", static_cast<int64_t>(std::time(nullptr)));
    }
    if (PageTraceWanted() != 0) {
        trace = std::make_unique<std::ostringstream>();
        TraceRun(*trace);
    }
    return true;
}

void FinishWebRun(int32_t exitCode) {
    // Before the trace text is taken below, so that the end is part of it.
    if (trace) EndRunTrace(exitCode);
    const std::string recording = RecordingToKeep();
    if (!recording.empty()) StoreText(kLastRaceKey, recording);
    // The page's side copies both texts into its own strings during the call, so the temporary
    // behind the trace pointer lasts long enough.
    PageRunEnded(recording.c_str(), trace ? trace->str().c_str() : "");
}
