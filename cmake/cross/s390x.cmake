# Debian s390x: 64-bit big-endian, run under qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(kelvarin_triplet s390x-linux-gnu)
set(kelvarin_qemu qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-target.cmake)
