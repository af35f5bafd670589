/*
 * Platform calls reach the probe through one pointer that is never null: with none installed it
 * points at noProbe.
 */
#include "port/probe.h"

namespace {
PlatformProbe noProbe;
PlatformProbe* activeProbe = &noProbe;
}  // namespace

void InstallPlatformProbe(PlatformProbe* probe) { activeProbe = probe != nullptr ? probe : &noProbe; }

PlatformProbe& ActiveProbe() { return *activeProbe; }

void RecordResult(const char* name, int32_t result) { activeProbe->RecordCall(name, "", true, result); }
