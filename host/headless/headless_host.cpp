// The headless host: virtual tick count, the script's keys and taps, display
// memory, faults and the record of platform calls (see headless_host.h).
#include "host/headless/headless_host.h"

#include "host/common/display_memory.h"
#include "host/common/frame_layout.h"
#include "host/headless/headless_audio.h"
#include "port/host.h"
#include "port/key_assignment.h"
#include "port/message_queue.h"
#include "port/probe.h"
#include "port/resources.h"
#include "shell/win_main.h"

namespace {

// Where a scripted tap lands: the middle of the display.
constexpr int32_t kTapX = kDisplayWidth / 2;
constexpr int32_t kTapY = kDisplayHeight / 2;

HeadlessSetup setup;
uint32_t tick = 0;
int32_t pass = 0;
const HeadlessPass* line = nullptr;  // the current pass's script line; null outside the script
int32_t framesShown = 0;

// The setup's faults and listener, as the platform calls see them.
class HeadlessProbe : public PlatformProbe {
public:
    bool CallFails(FaultStage stage) override {
        for (const std::string& failing : setup.failingStages) {
            if (failing == FaultStageText(stage)) return true;
        }
        return false;
    }
    bool ResourceRemoved(const char* type, int32_t id) override {
        for (const HeadlessResource& removed : setup.removedResources) {
            if (removed.id == id && removed.type == type) return true;
        }
        return false;
    }
    bool RecordsCalls() override { return setup.listener != nullptr; }
    void RecordCall(const char* name, const char* members, bool hasResult, int32_t result) override {
        if (setup.listener != nullptr) setup.listener->CallMade(pass, name, members, hasResult, result);
    }
    void RecordMessageBox(const char* caption, const char* text) override {
        if (setup.listener != nullptr) setup.listener->MessageBoxShown(pass, caption, text);
    }
};
HeadlessProbe probe;

}  // namespace

void BeginHeadlessPass() {
    if (pass > 0 && setup.listener != nullptr) setup.listener->PassEnded(pass);
    ++pass;
    if (static_cast<size_t>(pass) <= setup.script.size()) {
        line = &setup.script[static_cast<size_t>(pass) - 1];
        if (line->tap) QueueTap(kTapX, kTapY);
    } else {
        // The script is over: the host asks the program to end.
        line = nullptr;
        QueueQuit();
    }
}

int32_t RunHeadlessProgram() {
    if (!StartProgram(ProgramInstance())) return kStartUpFailureExit;
    do {
        BeginHeadlessPass();
    } while (RunProgramPass());
    return 0;
}

void StartHeadlessRun(const HeadlessSetup& newSetup) {
    setup = newSetup;
    tick = setup.tick0;
    pass = 0;
    line = nullptr;
    framesShown = 0;
    ClearDisplayMemory();
    SetDisplayShown(true);
    ResetHeadlessAudio();
    InstallPlatformProbe(&probe);
}

void EndHeadlessRun() {
    setup = HeadlessSetup{};
    line = nullptr;
    InstallPlatformProbe(nullptr);
}

int32_t HeadlessPassNumber() { return pass; }

int32_t HeadlessFramesShown() { return framesShown; }

uint32_t HostTickCount() { return tick; }

// A pass's sleep lasts the script line's DT whatever the program asks for;
// outside the script (start-up, or with no script) it lasts what is asked.
void HostSleep(uint32_t milliseconds) {
    const uint32_t elapsed = line != nullptr ? line->dt : milliseconds;
    RenderHeadlessAudio(elapsed, setup.soundKept ? setup.listener : nullptr, setup.soundKept);
    tick += elapsed;
}

// The script's input arrives as each pass begins (BeginHeadlessPass).
void HostPollInput() {}

bool HostKeyDown(int32_t virtualKey) {
    if (line == nullptr) return false;
    if (virtualKey == kLandscapeLeftKey) return line->steerLeft;
    if (virtualKey == kLandscapeRightKey) return line->steerRight;
    if (virtualKey == kAccelerateKey) return line->accelerate;
    return false;
}

bool HostCreateWindow(int32_t, int32_t) { return true; }

void HostDestroyWindow() {}

void HostEndFrame() { ++framesShown; }

// The error box is recorded by the probe and shows nothing here.
void HostShowError(const char*, const char*) {}
