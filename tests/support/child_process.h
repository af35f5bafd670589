#pragma once
// Tests that start one of the programs as a child process. Built for another
// CPU (scripts/cross-check), the test programs run under qemu-user, and
// without the kernel's binfmt support a child built for that CPU cannot
// start: those tests skip there, giving this reason.
#ifdef KELVARIN_CHILD_PROCESSES_UNAVAILABLE
inline constexpr bool kChildProcessesRun = false;
#else
inline constexpr bool kChildProcessesRun = true;
#endif
inline constexpr const char* kNoChildProcesses =
    "built for another CPU and run under the emulator, which cannot start the program as a child process";
