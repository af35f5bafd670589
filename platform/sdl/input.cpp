/*
 * Turns SDL's events and key state into the game's input in two ways. HostPollInput drains the
 * event queue: clicks, touches and a controller's Start become taps in display coordinates, while
 * Escape and closing the window post the quit message. HostKeyDown instead samples what is held at
 * the moment of the call, on the keyboard and on the open controllers. Both rely on the
 * controllers table, which the added and removed events fill and clear during the poll.
 */
#include "platform/sdl/input.h"

#include <SDL.h>

#include "platform/host.h"
#include "platform/key_assignment.h"
#include "platform/message_queue.h"
#include "platform/sdl/display.h"
#include "platform/sdl/frame_layout.h"

namespace {

// Controllers can come and go at any time; a handful at once is plenty.
constexpr int32_t kMaxControllers = 8;
// A null slot is free; a set slot owns its open controller until CloseController closes it.
SDL_GameController* controllers[kMaxControllers] = {};

// How far the left stick or the right trigger must move to count as pressed
// (of 32767), so that a stick at rest never steers.
constexpr int16_t kStickThreshold = 12000;
constexpr int16_t kTriggerThreshold = 8000;

// An added event gives a device index but a removed one gives an instance id, so the index is
// turned into an id to find a controller that is already open. With all eight slots taken the new
// controller is ignored; a failed open leaves its slot null and so still free.
void OpenController(int32_t deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (SDL_GameControllerFromInstanceID(id) != nullptr) return;  // already open
    for (SDL_GameController*& slot : controllers) {
        if (slot == nullptr) {
            slot = SDL_GameControllerOpen(deviceIndex);
            return;
        }
    }
}

// An id that no slot holds, such as that of a controller that found no room, changes nothing.
void CloseController(SDL_JoystickID id) {
    for (SDL_GameController*& slot : controllers) {
        if (slot != nullptr && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(slot)) == id) {
            SDL_GameControllerClose(slot);
            slot = nullptr;
        }
    }
}

void TapAtWindowPoint(int32_t windowX, int32_t windowY) {
    int32_t displayX = 0;
    int32_t displayY = 0;
    if (WindowPointToDisplay(windowX, windowY, displayX, displayY)) QueueTap(displayX, displayY);
}

// A touch is given as a fraction of the window's size.
void TapAtTouch(float x, float y) {
    int width = 0;
    int height = 0;
    // Without a window there is no size to scale the touch by.
    if (GameWindow() == nullptr) return;
    SDL_GetWindowSize(GameWindow(), &width, &height);
    // In a window of 800 by 600, a touch at (0.5, 0.25) becomes the point (400, 150).
    TapAtWindowPoint(static_cast<int32_t>(x * static_cast<float>(width)),
                     static_cast<int32_t>(y * static_cast<float>(height)));
}

void HandleKey(const SDL_KeyboardEvent& key) {
    // Without this, holding F11 would flip full screen on and off for as long as the key repeats.
    if (key.repeat != 0) return;
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_ESCAPE) {
        PostQuitMessage(1);
    } else if (code == SDLK_F11 || ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT))) {
        ToggleFullscreen();
    }
}

void HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        PostQuitMessage(1);
        break;
    case SDL_KEYDOWN:
        HandleKey(event.key);
        break;
    case SDL_MOUSEBUTTONDOWN:
        // Touches come as finger events; SDL's mouse copies of them are skipped.
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
            TapAtWindowPoint(event.button.x, event.button.y);
        }
        break;
    case SDL_FINGERDOWN:
        TapAtTouch(event.tfinger.x, event.tfinger.y);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        OpenController(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        CloseController(event.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        // Start has no position of its own, so its tap goes to the middle of the display.
        if (event.cbutton.button == SDL_CONTROLLER_BUTTON_START) QueueTap(kDisplayWidth / 2, kDisplayHeight / 2);
        break;
    default:
        break;
    }
}

bool KeyboardDown(SDL_Scancode key) {
    // The state array is indexed by scancode, the key's physical place, whereas HandleKey compares
    // keycodes, which follow the keyboard layout.
    return SDL_GetKeyboardState(nullptr)[key] != 0;
}

bool ButtonDown(SDL_GameController* controller, SDL_GameControllerButton button) {
    return SDL_GameControllerGetButton(controller, button) != 0;
}

int16_t Axis(SDL_GameController* controller, SDL_GameControllerAxis axis) {
    return SDL_GameControllerGetAxis(controller, axis);
}

// The comparison is strict: a stick at -12000 still counts as at rest, and -12001 steers left.
bool ControllerSteersLeft(SDL_GameController* controller) {
    return ButtonDown(controller, SDL_CONTROLLER_BUTTON_DPAD_LEFT) ||
           Axis(controller, SDL_CONTROLLER_AXIS_LEFTX) < -kStickThreshold;
}

bool ControllerSteersRight(SDL_GameController* controller) {
    return ButtonDown(controller, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) ||
           Axis(controller, SDL_CONTROLLER_AXIS_LEFTX) > kStickThreshold;
}

bool ControllerAccelerates(SDL_GameController* controller) {
    return ButtonDown(controller, SDL_CONTROLLER_BUTTON_A) ||
           Axis(controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kTriggerThreshold;
}

// One controller is enough for a yes, so several can be used side by side.
bool AnyController(bool (*pressed)(SDL_GameController*)) {
    for (SDL_GameController* controller : controllers) {
        if (controller != nullptr && pressed(controller)) return true;
    }
    return false;
}

}  // namespace

void HostPollInput() {
    if (GameWindow() == nullptr) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

// A key other than these three is reported as not held.
bool HostKeyDown(int32_t virtualKey) {
    if (virtualKey == kLandscapeLeftKey) {
        return KeyboardDown(SDL_SCANCODE_LEFT) || AnyController(ControllerSteersLeft);
    }
    if (virtualKey == kLandscapeRightKey) {
        return KeyboardDown(SDL_SCANCODE_RIGHT) || AnyController(ControllerSteersRight);
    }
    if (virtualKey == kAccelerateKey) {
        return KeyboardDown(SDL_SCANCODE_UP) || KeyboardDown(SDL_SCANCODE_SPACE) ||
               AnyController(ControllerAccelerates);
    }
    return false;
}
