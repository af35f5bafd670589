# Debian i386: 32-bit x86. Debian's compiler for it is named for the i686
# and its libraries live under the i386 multiarch folder. An x86-64 kernel
# runs its programs natively, through the cross toolchain's loader.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(kelvarin_triplet i686-linux-gnu)
set(kelvarin_multiarch i386-linux-gnu)
set(kelvarin_loader /usr/i686-linux-gnu/lib/ld-linux.so.2)
# Single precision in SSE2 registers, as on x86-64: the x87 unit keeps
# intermediate results in 80-bit registers, unrounded, so its frames would
# differ from every other CPU's (the first on the race line's pass 91).
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
include(${CMAKE_CURRENT_LIST_DIR}/linux-target.cmake)
