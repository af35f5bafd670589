/*
 * Keeps the open game controllers in a fixed table of slots, filled and emptied by SDL's device
 * events. TakeControllerDevice feeds the table and tells the caller whether the event was such a
 * one. AnyController asks the open controllers in turn and stops at the first yes.
 */
#include "host/desktop/controllers.h"

#include <cstdint>

namespace {

// Controllers can come and go at any time; a handful at once is plenty.
constexpr int32_t kMaxControllers = 8;
SDL_GameController* controllers[kMaxControllers] = {};

void OpenController(int32_t deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (SDL_GameControllerFromInstanceID(id) != nullptr) return;  // already open
    for (SDL_GameController*& slot : controllers) {
        if (slot == nullptr) {
            // A failed open returns null and leaves the slot free; with every slot taken the new
            // controller is not opened.
            slot = SDL_GameControllerOpen(deviceIndex);
            return;
        }
    }
}

void CloseController(SDL_JoystickID id) {
    for (SDL_GameController*& slot : controllers) {
        if (slot != nullptr && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(slot)) == id) {
            SDL_GameControllerClose(slot);
            slot = nullptr;
        }
    }
}

}  // namespace

bool TakeControllerDevice(const SDL_Event& event) {
    switch (event.type) {
    // Here `which` is a device index, but for a removal it is an instance ID.
    case SDL_CONTROLLERDEVICEADDED: OpenController(event.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: CloseController(event.cdevice.which); return true;
    default: return false;
    }
}

bool ControllerConnected() {
    return AnyController([](SDL_GameController*) { return true; });
}

bool AnyController(bool (*pressed)(SDL_GameController*)) {
    for (SDL_GameController* controller : controllers) {
        if (controller != nullptr && pressed(controller)) return true;
    }
    return false;
}
