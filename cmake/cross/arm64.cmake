# Debian arm64: 64-bit ARM, run under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(kelvarin_triplet aarch64-linux-gnu)
set(kelvarin_qemu qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-target.cmake)
