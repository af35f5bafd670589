// The desktop host fails no platform call on request, removes no resource
// and keeps no record of the calls: those are the headless host's test aids.
#include "platform/host.h"

bool HostCallFails(const char*) {
    return false;
}

bool HostResourceRemoved(const char*, int32_t) {
    return false;
}

bool HostRecordsCalls() {
    return false;
}

void HostRecordCall(const char*, const char*, bool, int32_t) {}

void HostRecordMessageBox(const char*, const char*) {}
