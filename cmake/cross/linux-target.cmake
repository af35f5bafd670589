# Shared by the per-CPU toolchain files: Debian's cross compiler for
# `kelvarin_triplet`, the target's libraries from the sysroot that
# scripts/cross-check unpacks (KELVARIN_SYSROOT) in their multiarch folders
# (`kelvarin_multiarch`, the triplet unless the file gives another), and
# programs run under qemu-user (`kelvarin_qemu`), or by the cross toolchain's
# loader where this machine runs them natively (`kelvarin_loader`), with the
# cross toolchain's C and C++ runtime.
set(CMAKE_SYSTEM_NAME Linux)
if(NOT kelvarin_multiarch)
  set(kelvarin_multiarch ${kelvarin_triplet})
endif()
set(CMAKE_C_COMPILER ${kelvarin_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${kelvarin_triplet}-g++)

# The sysroot is given on the command line; try_compile gets it passed on.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KELVARIN_SYSROOT)
if(NOT KELVARIN_SYSROOT)
  message(FATAL_ERROR "Give KELVARIN_SYSROOT, the folder the target's packages are unpacked in")
endif()

# Libraries, headers and CMake packages of the target only; build programs
# are the build machine's.
set(CMAKE_FIND_ROOT_PATH /usr/${kelvarin_triplet} ${KELVARIN_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(ENV{PKG_CONFIG_SYSROOT_DIR} ${KELVARIN_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR} ${KELVARIN_SYSROOT}/usr/lib/${kelvarin_multiarch}/pkgconfig:${KELVARIN_SYSROOT}/usr/share/pkgconfig)

# The target libraries' own dependencies (libopenmpt's decoders) are found
# by the linker and, when run, by the emulator's loader in the same folders.
# The emulator command is cached so that scripts/cross-check runs the
# programs the same way.
set(kelvarin_target_libs ${KELVARIN_SYSROOT}/lib/${kelvarin_multiarch}:${KELVARIN_SYSROOT}/usr/lib/${kelvarin_multiarch})
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,-rpath-link,${kelvarin_target_libs}")
if(kelvarin_loader)
  set(kelvarin_runner ${kelvarin_loader} --library-path /usr/${kelvarin_triplet}/lib:${kelvarin_target_libs})
else()
  set(kelvarin_runner ${kelvarin_qemu} -L /usr/${kelvarin_triplet} -E LD_LIBRARY_PATH=${kelvarin_target_libs})
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${kelvarin_runner}
    CACHE STRING "How programs built here are run on the build machine (made from KELVARIN_SYSROOT)" FORCE)
