#pragma once
// What a test host sees of the platform layer and can make fail in it,
// beside the port surface of host.h. The platform calls ask the installed
// probe; until one is installed they ask PlatformProbe itself, whose answers
// are those of a real machine: no call fails on request, every resource is
// there, nothing is recorded. Only the headless host installs a probe of its
// own, so a new host implements host.h alone.
#include <cstdint>

#include "port/fault_stage.h"

class PlatformProbe {
public:
    virtual ~PlatformProbe() = default;
    virtual bool CallFails(FaultStage) { return false; }
    virtual bool ResourceRemoved(const char* /*type*/, int32_t /*id*/) { return false; }
    // False when nothing is recorded, so that callers can skip formatting a
    // record's members.
    virtual bool RecordsCalls() { return false; }
    // One platform call: its name, extra JSON members (without braces, may be
    // empty) and its result when it has one.
    virtual void RecordCall(const char* /*name*/, const char* /*members*/, bool /*hasResult*/, int32_t /*result*/) {}
    virtual void RecordMessageBox(const char* /*caption*/, const char* /*text*/) {}
};

// Installs the probe the platform calls ask (not owned); null puts back the
// do-nothing one.
void InstallPlatformProbe(PlatformProbe* probe);
PlatformProbe& ActiveProbe();

// Records a call that has a result and no other members.
void RecordResult(const char* name, int32_t result);
