#include "host/desktop/quiet_alsa.h"

#include <dlfcn.h>

namespace {

// ALSA's error handler: where it would print, nothing is printed.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

}  // namespace

// SDL loads ALSA itself when it tries it; the handler is set in that same
// library, loaded here first (and kept loaded). Without ALSA there is
// nothing to quieten.
void QuietAlsa() {
    static bool done = false;
    if (done) return;
    done = true;
    void* alsa = dlopen("libasound.so.2", RTLD_NOW);
    if (alsa == nullptr) return;
    const auto setHandler = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler != nullptr) setHandler(IgnoreAlsaError);
}
