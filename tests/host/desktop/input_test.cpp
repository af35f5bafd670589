// The desktop host's input as the game sees it: SDL's events become taps and
// the quit message in the game window's queue, keys and game controllers
// answer GetAsyncKeyState for the codes the game was given, and the result
// card answers a controller's buttons. The window is
// SDL's offscreen one, the controllers are SDL's virtual ones, so that
// plugging and unplugging can be shown without hardware.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <utility>
#include <vector>

#include "host/common/game_pause.h"
#include "host/desktop/controllers.h"
#include "host/desktop/display.h"
#include "host/desktop/result_screen.h"
#include "host/recording/recorded_run.h"
#include "host/recording/recording_format.h"
#include "port/host.h"
#include "port/key_assignment.h"
#include "port/wince.h"
#include "tests/support/temp_folder.h"

namespace {

LRESULT IgnoreMessages(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

struct Tap {
    bool queued;
    int32_t x;
    int32_t y;
};

class DesktopInput : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // SDL passes controller presses only to a focused window, and the
        // offscreen window never has the focus.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = IgnoreMessages;
        windowClass.lpszClassName = L"Kelvarin";
        ASSERT_NE(RegisterClassW(&windowClass), 0);
        window = CreateWindowExW(0, L"Kelvarin", L"Kelvarin", WS_POPUP | WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr,
                                 nullptr, nullptr);
        ASSERT_NE(window, nullptr);
    }
    static void TearDownTestSuite() { DestroyWindow(window); }

    void SetUp() override {
        // The offscreen desktop is 1024 x 768: the window opens at x3, the
        // largest that fits with room for a title bar.
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(GameWindow(), &width, &height);
        ASSERT_EQ(width, 960);
        ASSERT_EQ(height, 720);
        Drain();
    }

    // Everything queued so far is taken out.
    static void Drain() {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) GetMessageW(&msg, nullptr, 0, 0);
    }

    // The next message, which must be a tap or nothing, in a pass of its
    // own: the host gives a pass one tap, and the rest wait for the next
    // (recording/desktop_run.h).
    static Tap NextTap() {
        HostSleep(0);
        MSG msg;
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) return Tap{false, 0, 0};
        EXPECT_NE(GetMessageW(&msg, nullptr, 0, 0), 0) << "the quit message instead of a tap";
        EXPECT_EQ(msg.message, WM_LBUTTONDOWN);
        return Tap{true, static_cast<int32_t>(msg.lParam & 0xFFFF), static_cast<int32_t>((msg.lParam >> 16) & 0xFFFF)};
    }

    // True when the quit message is waiting (it is taken out).
    static bool QuitPosted() {
        HostSleep(0);
        MSG msg;
        return PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE) && GetMessageW(&msg, nullptr, 0, 0) == 0;
    }

    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }

    static SDL_Event MouseDown(uint8_t button, int32_t x, int32_t y, uint32_t which) {
        SDL_Event event{};
        event.button.type = SDL_MOUSEBUTTONDOWN;
        event.button.button = button;
        event.button.which = which;
        event.button.x = x;
        event.button.y = y;
        return event;
    }

    static SDL_Event KeyDown(SDL_Keycode key, uint16_t mod, uint8_t repeat) {
        SDL_Event event{};
        event.key.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.repeat = repeat;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        return event;
    }

    static HWND window;
};

HWND DesktopInput::window = nullptr;

// A watched recording's pass whose DT is the longest a script can give
// waits at most a second, and answers Escape during the wait: the wait takes
// the key from SDL's queue and the quit message is there as it ends.
TEST_F(DesktopInput, AWatchedPassOfAnyLengthAnswersEscapeWhileItWaits) {
    RecordingHeader header;
    header.format = kRecordingFormat;
    header.program = "kelvarin test";
    header.host = "desktop";
    header.date = UtcDateText(0);
    header.resources = ResourceSetCrc(EmbeddedResources());
    ScriptPass longest;
    longest.dt = UINT32_MAX;
    const std::string recording =
        RecordingHeaderText(header) + ScriptLineText(longest) + "\n" + RecordingEndText(1, NextPassesCrc(0, longest));
    std::string error;
    ASSERT_TRUE(StartWatchedRun(recording, "long.txt", error)) << error;
    MSG msg;
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));  // the pass begins
    Push(KeyDown(SDLK_ESCAPE, KMOD_NONE, 0));
    HostSleep(33);
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN), 0) << "Escape waits in SDL's queue";
    EXPECT_EQ(HostTickCount(), UINT32_MAX);  // the game sees the recorded time all the same
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(GetMessageW(&msg, nullptr, 0, 0), 0) << "not the quit message";
    StartLiveRun("kelvarin test", "desktop", 0);
}

// Clicks land on the display pixel shown under the pointer, in the display's
// portrait coordinates; clicks on the border go to the nearest edge.
TEST_F(DesktopInput, LeftClicksAndTouchesAreTapsOnTheDisplayPixelBeneath) {
    struct Case {
        SDL_Event event;
        Tap expected;
    };
    SDL_Event finger{};
    finger.tfinger.type = SDL_FINGERDOWN;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.5f;
    const Case cases[] = {
        {MouseDown(SDL_BUTTON_LEFT, 0, 0, 0), {true, 0, 319}},      // frame top-left
        {MouseDown(SDL_BUTTON_LEFT, 959, 719, 0), {true, 239, 0}},  // frame bottom-right
        {MouseDown(SDL_BUTTON_LEFT, 3, 0, 0), {true, 0, 318}},      // next frame column at x3
        {finger, {true, 120, 159}},                                 // a touch in the middle
        {MouseDown(SDL_BUTTON_RIGHT, 10, 10, 0), {false, 0, 0}},
        {MouseDown(SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID), {false, 0, 0}},  // SDL's copy of a touch
    };
    for (const Case& c : cases) {
        Push(c.event);
        const Tap tap = NextTap();
        EXPECT_EQ(tap.queued, c.expected.queued) << "event type " << c.event.type;
        if (tap.queued && c.expected.queued) {
            EXPECT_EQ(tap.x, c.expected.x);
            EXPECT_EQ(tap.y, c.expected.y);
        }
        Drain();
    }
}

// On the title (no race, so no sound output open).
TEST_F(DesktopInput, EscapeAndTheCloseRequestPostTheQuitMessageAndNothingElseDoes) {
    Push(KeyDown(SDLK_ESCAPE, KMOD_NONE, 0));
    EXPECT_TRUE(QuitPosted());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_TRUE(QuitPosted());

    Push(KeyDown(SDLK_ESCAPE, KMOD_NONE, 1));  // a held key repeating is not a new press
    Push(KeyDown(SDLK_SPACE, KMOD_NONE, 0));
    Push(KeyDown(SDLK_p, KMOD_NONE, 0));
    EXPECT_FALSE(QuitPosted());
}

// (Alt+Enter, full screen, is shown in a real window: window_in_desktop.sh.)
TEST_F(DesktopInput, EnterAndTheKeypadsEnterAreATapOnTheTitle) {
    for (const SDL_Keycode key : {SDLK_RETURN, SDLK_KP_ENTER}) {
        Push(KeyDown(key, KMOD_NONE, 0));
        const Tap tap = NextTap();
        EXPECT_TRUE(tap.queued) << key;
        EXPECT_EQ(tap.x, 120);
        EXPECT_EQ(tap.y, 160);
        Push(KeyDown(key, KMOD_NONE, 1));
        EXPECT_FALSE(NextTap().queued) << "a held Enter repeating is no second tap";
    }
}

// A virtual game controller, plugged in while the game runs.
class Controller {
public:
    Controller() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        index = SDL_JoystickAttachVirtualEx(&desc);
        joystick = SDL_JoystickOpen(index);
        // Triggers at rest: the bottom of their raw range.
        Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
        Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
        HostPollInput();
    }
    ~Controller() { Unplug(); }

    void Unplug() {
        if (joystick == nullptr) return;
        SDL_JoystickClose(joystick);
        SDL_JoystickDetachVirtual(index);
        joystick = nullptr;
        HostPollInput();
    }
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
        HostPollInput();
    }
    void Axis(SDL_GameControllerAxis axis, int16_t value) {
        SDL_JoystickSetVirtualAxis(joystick, axis, value);
        HostPollInput();
    }
    bool Plugged() const { return joystick != nullptr; }

private:
    int index = -1;
    SDL_Joystick* joystick = nullptr;
};

struct Keys {
    bool left;
    bool right;
    bool accelerate;
};

// The keys as a new pass sees them: each key's first answer in a pass holds
// for the pass (recording/desktop_run.h).
Keys KeysDown() {
    HostSleep(0);
    HostPollInput();
    return Keys{HostKeyDown(kLandscapeLeftKey), HostKeyDown(kLandscapeRightKey), HostKeyDown(kAccelerateKey)};
}

TEST_F(DesktopInput, ControllerSteersAndAcceleratesWhilePluggedIn) {
    Controller pad;
    ASSERT_TRUE(pad.Plugged());
    struct Case {
        const char* what;
        bool isButton;
        int32_t control;
        int16_t value;
        Keys expected;
    };
    // Trigger values are raw: -32768 at rest, 32767 pressed fully.
    const Case cases[] = {
        {"nothing pressed", true, SDL_CONTROLLER_BUTTON_B, 1, {false, false, false}},
        {"A", true, SDL_CONTROLLER_BUTTON_A, 1, {false, false, true}},
        {"d-pad left", true, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1, {true, false, false}},
        {"d-pad right", true, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1, {false, true, false}},
        {"d-pad up", true, SDL_CONTROLLER_BUTTON_DPAD_UP, 1, {false, false, false}},
        {"left stick left", false, SDL_CONTROLLER_AXIS_LEFTX, -30000, {true, false, false}},
        {"left stick right", false, SDL_CONTROLLER_AXIS_LEFTX, 30000, {false, true, false}},
        {"left stick barely moved", false, SDL_CONTROLLER_AXIS_LEFTX, -6000, {false, false, false}},
        {"right stick left", false, SDL_CONTROLLER_AXIS_RIGHTX, -30000, {false, false, false}},
        {"right trigger", false, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, {false, false, true}},
        {"right trigger barely touched", false, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -24000, {false, false, false}},
        {"left trigger", false, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, {false, false, false}},
    };
    for (const Case& c : cases) {
        if (c.isButton) {
            pad.Button(static_cast<SDL_GameControllerButton>(c.control), c.value != 0);
        } else {
            pad.Axis(static_cast<SDL_GameControllerAxis>(c.control), c.value);
        }
        const Keys keys = KeysDown();
        EXPECT_EQ(keys.left, c.expected.left) << c.what;
        EXPECT_EQ(keys.right, c.expected.right) << c.what;
        EXPECT_EQ(keys.accelerate, c.expected.accelerate) << c.what;
        // Let go again.
        if (c.isButton) {
            pad.Button(static_cast<SDL_GameControllerButton>(c.control), false);
        } else {
            const bool trigger =
                c.control == SDL_CONTROLLER_AXIS_TRIGGERLEFT || c.control == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
            pad.Axis(static_cast<SDL_GameControllerAxis>(c.control), trigger ? -32768 : 0);
        }
    }
    EXPECT_FALSE(NextTap().queued);
}

TEST_F(DesktopInput, ControllerStartIsATap) {
    Controller pad;
    pad.Button(SDL_CONTROLLER_BUTTON_START, true);
    const Tap tap = NextTap();
    EXPECT_TRUE(tap.queued);
    EXPECT_EQ(tap.x, 120);
    EXPECT_EQ(tap.y, 160);
    pad.Button(SDL_CONTROLLER_BUTTON_START, false);
    EXPECT_FALSE(NextTap().queued) << "letting go is no second tap";
}

// The result card answers a controller's Start (race again) and Back
// (quit), also one plugged in while the card is shown, and the overlay names
// the controller's buttons while one is connected. The card keeps the
// records (in a folder of the test's own) and waits for its answer here.
TEST_F(DesktopInput, TheCardAnswersAControllersStartAndBack) {
    const TempFolder state;
    setenv("XDG_STATE_HOME", state.Path().c_str(), 1);
    struct Case {
        const char* what;
        bool pluggedBefore;  // opened by the game's input before the card
        SDL_GameControllerButton button;
        bool again;
    };
    const Case cases[] = {
        {"Start", true, SDL_CONTROLLER_BUTTON_START, true},
        {"Back", true, SDL_CONTROLLER_BUTTON_BACK, false},
        {"Start of one plugged in on the card", false, SDL_CONTROLLER_BUTTON_START, true},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ControllerConnected()) << c.what;
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        SDL_Joystick* joystick = SDL_JoystickOpen(index);
        if (c.pluggedBefore) {
            HostPollInput();
            EXPECT_TRUE(ControllerConnected()) << c.what;
        }
        // Pressed once the card has opened the controller (it answers only
        // a button that goes down while it is open); one it never opens
        // ends the card with the close button instead, so that the test
        // fails at once.
        std::thread presser([joystick, &c] {
            for (int32_t tries = 0; tries < 1000 && !ControllerConnected(); ++tries) SDL_Delay(10);
            SDL_Delay(200);
            if (ControllerConnected()) {
                SDL_JoystickSetVirtualButton(joystick, c.button, 1);
            } else {
                SDL_Event close{};
                close.type = SDL_QUIT;
                SDL_PushEvent(&close);
            }
        });
        const bool again = AskToRaceAgain();
        presser.join();
        EXPECT_EQ(again, c.again) << c.what;
        EXPECT_TRUE(ControllerConnected()) << c.what;
        SDL_JoystickSetVirtualButton(joystick, c.button, 0);
        SDL_JoystickClose(joystick);
        SDL_JoystickDetachVirtual(index);
        HostPollInput();
        Drain();
    }
    unsetenv("XDG_STATE_HOME");
}

// Unplugged while held, the controller stops answering; another one plugged
// in later plays at once.
TEST_F(DesktopInput, ControllersComeAndGoAtAnyTime) {
    Controller first;
    first.Button(SDL_CONTROLLER_BUTTON_A, true);
    first.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_TRUE(KeysDown().accelerate);
    first.Unplug();
    EXPECT_FALSE(KeysDown().accelerate);
    EXPECT_FALSE(KeysDown().left);

    Controller second;
    Controller third;
    third.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    EXPECT_TRUE(KeysDown().right);
    second.Unplug();
    EXPECT_TRUE(KeysDown().right) << "the other controller still plays";
}

// The pause, and the question before a race ends, hold the game inside its
// look at the message queue (no passes run), and the time they last is left
// out of the tick count. Only a race (the sound output open) is held.
class DesktopPause : public DesktopInput {
protected:
    static int32_t Silence(int16_t* frames, int32_t frameCount) {
        for (int32_t i = 0; i < 2 * frameCount; ++i) frames[i] = 0;
        return frameCount;
    }
    void SetUp() override {
        DesktopInput::SetUp();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(HostOpenAudio(22050, Silence));
    }
    void TearDown() override { HostCloseAudio(); }

    static SDL_Event WindowEvent(uint8_t what) {
        SDL_Event event{};
        event.window.type = SDL_WINDOWEVENT;
        event.window.event = what;
        event.window.windowID = SDL_GetWindowID(GameWindow());
        return event;
    }

    // A look at the queue while another thread pushes the events, each
    // after its delay in milliseconds from the start of the pause: from when
    // the look has taken the event that begins it out of the queue. The
    // delays count from there, not from when the test started, so a game
    // thread that starts its look late on a loaded machine still sees the
    // pause last that long. Times are on SDL's clock, the one the tick count
    // is made from, read beside the tick count.
    struct Look {
        int64_t real;       // milliseconds the look took
        int64_t ticks;      // how far the tick count moved meanwhile
        uint64_t lastPush;  // when the last event was pushed
        uint64_t returned;  // when the look returned
    };
    static Look LookWhile(const std::vector<std::pair<uint64_t, SDL_Event>>& later) {
        uint64_t lastPush = 0;
        std::thread pusher([&later, &lastPush] {
            while (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) SDL_Delay(1);
            const uint64_t begun = SDL_GetTicks64();
            for (const auto& [delay, event] : later) {
                while (SDL_GetTicks64() < begun + delay) SDL_Delay(1);
                SDL_Event copy = event;
                lastPush = SDL_GetTicks64();
                SDL_PushEvent(&copy);
            }
        });
        const uint64_t realBefore = SDL_GetTicks64();
        const uint32_t ticksBefore = HostTickCount();
        MSG msg;
        PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);
        const uint32_t ticksAfter = HostTickCount();
        const uint64_t realAfter = SDL_GetTicks64();
        pusher.join();
        // The tick count as a signed step, so that one that went back shows.
        return Look{static_cast<int64_t>(realAfter - realBefore), static_cast<int32_t>(ticksAfter - ticksBefore),
                    lastPush, realAfter};
    }

    // The pauses below last 400 ms from when the look took their first
    // event; the game holds its clock a moment after taking it. Of those
    // 400 ms the tick count leaves out at least 300, all but what a game
    // thread held up in that moment could lose; a tick count that counts the
    // pause leaves out nothing.
    static constexpr uint64_t kPauseLength = 400;
    static constexpr int64_t kLeftOutAtLeast = 300;
};

// A click, a controller's Start or Escape holds the race and asks; the same
// tap again (or Enter) lets the game have its tap, Escape or P goes on.
// (First of the pauses: the focus coming back in the tests below holds
// clicks back for a moment.)
TEST_F(DesktopPause, AClickOrEscapeAsksAndOnlyTheAnswerThatEndsTheRaceIsATap) {
    struct Case {
        const char* what;
        SDL_Event ask;
        SDL_Event answer;
        Tap expected;
    };
    // At x3, window point (300, 30) shows display pixel (10, 219).
    const SDL_Event click = MouseDown(SDL_BUTTON_LEFT, 300, 30, 0);
    const SDL_Event escape = KeyDown(SDLK_ESCAPE, KMOD_NONE, 0);
    const Case cases[] = {
        {"click, click", click, click, {true, 10, 219}},
        {"click, Enter", click, KeyDown(SDLK_RETURN, KMOD_NONE, 0), {true, 120, 160}},
        {"Escape, keypad Enter", escape, KeyDown(SDLK_KP_ENTER, KMOD_NONE, 0), {true, 120, 160}},
        {"Escape, click", escape, click, {true, 10, 219}},
        {"click, Escape", click, escape, {false, 0, 0}},
        {"click, P", click, KeyDown(SDLK_p, KMOD_NONE, 0), {false, 0, 0}},
        {"Escape, Escape", escape, escape, {false, 0, 0}},
    };
    for (const Case& c : cases) {
        Push(c.ask);
        // A click answers once the question has been in sight half a second.
        const Look look = LookWhile({{kQuestionBeforeTap + 100, c.answer}});
        EXPECT_GE(look.returned, look.lastPush) << c.what << ": the game was not held to ask";
        EXPECT_GE(look.ticks, 0) << c.what << ": the tick count went back";
        EXPECT_GE(look.real - look.ticks, kLeftOutAtLeast) << c.what << ": the time asking was counted";
        EXPECT_FALSE(GamePaused()) << c.what;
        const Tap tap = NextTap();
        EXPECT_EQ(tap.queued, c.expected.queued) << c.what;
        EXPECT_EQ(tap.x, c.expected.x) << c.what;
        EXPECT_EQ(tap.y, c.expected.y) << c.what;
        EXPECT_FALSE(NextTap().queued) << c.what << ": more than one tap";
    }
}

// Two clicks 120 ms apart (by their SDL times, however late they are
// answered) ask and leave the race paused and asking: the look goes on
// until Enter, and the one tap is Enter's, in the display's middle.
TEST_F(DesktopPause, ADoubleClickAsksAndLeavesTheRacePaused) {
    SDL_Event first = MouseDown(SDL_BUTTON_LEFT, 300, 30, 0);
    first.button.timestamp = SDL_GetTicks();
    SDL_Event second = first;
    second.button.timestamp = first.button.timestamp + 120;
    // Added as they are: SDL_PushEvent would give them the time of pushing.
    ASSERT_EQ(SDL_PeepEvents(&first, 1, SDL_ADDEVENT, 0, 0), 1);
    ASSERT_EQ(SDL_PeepEvents(&second, 1, SDL_ADDEVENT, 0, 0), 1);
    const Look look = LookWhile({{200, KeyDown(SDLK_RETURN, KMOD_NONE, 0)}});
    EXPECT_GE(look.returned, look.lastPush) << "the second click ended the race";
    EXPECT_FALSE(GamePaused());
    const Tap tap = NextTap();
    EXPECT_TRUE(tap.queued);
    EXPECT_EQ(tap.x, 120);
    EXPECT_EQ(tap.y, 160);
    EXPECT_FALSE(NextTap().queued) << "more than one tap";
}

TEST_F(DesktopPause, LosingTheFocusHoldsTheGameUntilItComesBackAndItsTimeStill) {
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // A click while paused is no tap; the focus back ends the pause.
    const Look look = LookWhile(
        {{100, MouseDown(SDL_BUTTON_LEFT, 10, 10, 0)}, {kPauseLength, WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}});
    EXPECT_GE(look.returned, look.lastPush) << "the game was not held until the focus came back";
    EXPECT_GE(look.ticks, 0) << "the tick count went back";
    EXPECT_GE(look.real - look.ticks, kLeftOutAtLeast) << "the paused time was counted";
    EXPECT_FALSE(GamePaused());
    EXPECT_FALSE(NextTap().queued) << "a click during the pause became a tap";
    // The click that gives the focus back is no tap either: clicks are let go
    // for 300 ms from when the focus came back, judged if this one came
    // within them (it does unless this thread was held up that long).
    Push(MouseDown(SDL_BUTTON_LEFT, 10, 10, 0));
    const Tap tap = NextTap();
    if (SDL_GetTicks64() < look.lastPush + 300) {
        EXPECT_FALSE(tap.queued);
    }
}

TEST_F(DesktopPause, PPausesUntilPressedAgainWhateverTheFocusDoes) {
    Push(KeyDown(SDLK_p, KMOD_NONE, 0));
    const Look look =
        LookWhile({{100, WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}, {kPauseLength, KeyDown(SDLK_p, KMOD_NONE, 0)}});
    EXPECT_GE(look.returned, look.lastPush) << "the focus ended the player's pause";
    EXPECT_GE(look.ticks, 0) << "the tick count went back";
    EXPECT_GE(look.real - look.ticks, kLeftOutAtLeast) << "the paused time was counted";
    EXPECT_FALSE(GamePaused());
}

// A controller's Start asks (Enter ends the race), Back pauses (P goes on).
TEST_F(DesktopPause, ControllerStartAsksAndBackPauses) {
    struct Case {
        SDL_GameControllerButton button;
        SDL_Keycode answer;
        bool tap;
    };
    const Case cases[] = {{SDL_CONTROLLER_BUTTON_START, SDLK_RETURN, true},
                          {SDL_CONTROLLER_BUTTON_BACK, SDLK_p, false}};
    Controller pad;
    for (const Case& c : cases) {
        uint64_t pushed = 0;
        std::thread pusher([&c, &pushed] {
            SDL_Delay(200);
            SDL_Event answer = KeyDown(c.answer, KMOD_NONE, 0);
            pushed = SDL_GetTicks64();
            SDL_PushEvent(&answer);
        });
        pad.Button(c.button, true);  // held here until the answer
        const uint64_t returned = SDL_GetTicks64();
        pusher.join();
        EXPECT_GE(returned, pushed) << "button " << c.button << " did not hold the race";
        pad.Button(c.button, false);
        EXPECT_FALSE(GamePaused());
        EXPECT_EQ(NextTap().queued, c.tap) << "button " << c.button;
    }
}

// The window's close button quits at once, paused or asking.
TEST_F(DesktopPause, TheCloseButtonEndsThePauseAndTheQuestion) {
    SDL_Event close{};
    close.type = SDL_QUIT;
    for (const SDL_Event& first : {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), KeyDown(SDLK_ESCAPE, KMOD_NONE, 0)}) {
        Push(first);
        LookWhile({{100, close}});
        EXPECT_FALSE(GamePaused());
        EXPECT_TRUE(QuitPosted());
    }
}

TEST_F(DesktopPause, TheTitleDoesNotPause) {
    HostCloseAudio();
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Push(KeyDown(SDLK_p, KMOD_NONE, 0));
    Drain();  // returns at once
    EXPECT_FALSE(GamePaused());
}

}  // namespace
