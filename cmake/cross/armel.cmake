# Debian armel: 32-bit ARMv5TE with floating point in software (the
# __aeabi_f* routines), run under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(kelvarin_triplet arm-linux-gnueabi)
set(kelvarin_qemu qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-target.cmake)
